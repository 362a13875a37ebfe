// SPDX-License-Identifier: GPL-3.0-or-later
// The superlative as the learner types it, with "am" or with an article of a given gender and
// number, and which words decline in a noun phrase of any case (declension.h).
#pragma once

#include "rules/declension.h"

#include <string>

namespace gradung {

// The plural marker an article can be: never shown, it selects the plural ending.
inline constexpr const char* kPluralMarker = "die*";

// The superlative as the learner types it: "am " + stem + "en" without article; with article,
// "die " + stem + "en" for the plural marker, otherwise article + " " + stem + "e".
std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article);

// Whether the comparative and superlative of positive decline after an article or without one:
// all but those that IrregularForms marks, of viel, whose comparative mehr never declines, and of
// gern (and gerne), an adverb whose lieber and am liebsten stand before no noun (der liebste is
// the superlative of lieb).
bool DeclinesAfterArticle(const std::string& positive);

} // namespace gradung
