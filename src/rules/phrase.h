// SPDX-License-Identifier: GPL-3.0-or-later
// The forms as the learner types them: the superlative with "am" or with an article of a given
// gender and number, and both forms inside a noun phrase of any case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gradung {

// The plural marker an article can be: never shown, it selects the plural ending.
inline constexpr const char* kPluralMarker = "die*";

// The superlative as the learner types it: "am " + stem + "en" without article; with article,
// "die " + stem + "en" for the plural marker, otherwise article + " " + stem + "e".
std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article);

// The genders of a noun phrase, with the values the gender draw gives them.
namespace Gender {
inline constexpr int32_t Masculine = 0;
inline constexpr int32_t Feminine = 1;
inline constexpr int32_t Neuter = 2;
inline constexpr int32_t Count = 3;
} // namespace Gender

// The cases of a noun phrase, with the values the case draw gives them.
namespace GrammaticalCase {
inline constexpr int32_t Nominative = 0;
inline constexpr int32_t Accusative = 1;
inline constexpr int32_t Dative = 2;
inline constexpr int32_t Genitive = 3;
inline constexpr int32_t Count = 4;
} // namespace GrammaticalCase

// The ending an adjective takes after the definite article, in one sentence.
inline constexpr std::string_view WeakEndingRule =
    "Nach dem bestimmten Artikel endet das Adjektiv im Nominativ Einzahl und im Akkusativ Einzahl "
    "(weiblich, sächlich) auf -e, sonst auf -en.";

// The definite article of grammaticalCase, gender and number: dem, die.
std::string_view DefiniteArticle(int32_t grammaticalCase, int32_t gender, bool plural);

// A comparative or a superlative stem inside a noun phrase of grammaticalCase, gender and number:
// the definite article, a blank and the form with the weak ending of WeakEndingRule (der
// schnellere, den schnelleren, dem schnellsten, der schnellsten). The form is not examined.
std::string ArticlePhrase(const std::string& form, int32_t grammaticalCase, int32_t gender,
                          bool plural);

// Whether the comparative and superlative of positive decline after the article: all but those
// that IrregularForms marks, of viel, whose comparative mehr never declines, and of gern (and
// gerne), an adverb whose lieber and am liebsten stand before no noun.
bool DeclinesAfterArticle(const std::string& positive);

} // namespace gradung
