// SPDX-License-Identifier: GPL-3.0-or-later
// The declension of a comparative or superlative inside a noun phrase of any case: the article
// the phrase begins with, the ending the adjective takes after it, and the sentences that say why.
// One table holds all three declensions: the weak one after the definite article (dem
// schnelleren), the mixed one after mein, dein, sein and ihr (meinem schnelleren, mein
// schnellerer) and the strong one without an article (schnellerem).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gradung {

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

// The genders as the program names them.
inline constexpr std::array<std::string_view, Gender::Count> GenderNames{"männlich", "weiblich",
                                                                         "sächlich"};

// What a noun phrase begins with, which decides the adjective's declension.
enum class CaseArticle {
    Definite,   // der, dem, …: the weak declension
    Possessive, // mein, meinem, …: the mixed one, as after ein and kein
    None,       // the strong one
};

// The possessives a noun phrase may begin with. ein and kein decline as they do, but stand before
// no superlative in standard German (not: ein schnellster Wagen), so no question takes them.
inline constexpr std::array<std::string_view, 4> Possessives{"mein", "dein", "sein", "ihr"};

// Where a form stands: the case, gender and number of its noun phrase, and the article the phrase
// begins with; possessive is an index into Possessives, read only where article is Possessive.
struct TNounPhrase {
    int32_t grammaticalCase = GrammaticalCase::Nominative;
    int32_t gender = Gender::Masculine;
    bool plural = false;
    CaseArticle article = CaseArticle::Definite;
    int32_t possessive = 0;
};

// The article of phrase as it stands before the adjective: dem, meinem; empty without one.
std::string ArticleWord(const TNounPhrase& phrase);

// The ending an adjective takes in phrase: dem schnelleren -en, mein schnellerer -er.
std::string_view AdjectiveEnding(const TNounPhrase& phrase);

// A comparative or a superlative stem inside phrase, as the learner types it: the article, a blank
// and the form with its ending (den schnelleren, meinem schnellsten), or without an article the
// form and its ending alone (schnellerem). The form is not examined.
std::string DeclinedPhrase(const std::string& form, const TNounPhrase& phrase);

// The rule of the endings after article, in a sentence or two, as the rules at a glance give it;
// after the definite article it is also the sentence that closes the explanation of a question.
std::string DeclensionRule(CaseArticle article);

// The sentence that closes the explanation of a question in phrase: why comparative (a
// comparative without ending, schneller) takes its ending there. After the definite article it is
// DeclensionRule's; after a possessive and without an article it names the ending's source with
// comparative as the example: "Ohne Artikel zeigt das Adjektiv die Endung des Artikels: dem →
// schnellerem."
std::string EndingRule(const TNounPhrase& phrase, const std::string& comparative);

} // namespace gradung
