// SPDX-License-Identifier: GPL-3.0-or-later
// Rule categories and the classification of an entry by its ending and class code: which
// comparison rule an adjective follows, and so which builder derives its forms.
#pragma once

#include "list/adjectives.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gradung {

// The rule categories, with the values the category draw gives them.
namespace Category {
inline constexpr int32_t Regular = 0;       // schnell
inline constexpr int32_t EndingE = 1;       // in unstressed -e: leise
inline constexpr int32_t EndingEl = 2;      // dunkel
inline constexpr int32_t EndingEr = 3;      // teuer
inline constexpr int32_t Est = 4;           // superlative with -est: rund, süß, grotesk, blau
inline constexpr int32_t Umlaut = 5;        // alt, älter
inline constexpr int32_t Irregular = 6;     // gut, besser
inline constexpr int32_t NotComparable = 7; // tot
inline constexpr int32_t Count = 8;
} // namespace Category

// What kind of ending puts a word into category Est.
namespace EndingKind {
inline constexpr int32_t None = 0;      // the word is not of category Est
inline constexpr int32_t Consonant = 1; // d, t, s, ß, x, z, sk
inline constexpr int32_t Diphthong = 2; // au, ei, eu
} // namespace EndingKind

// The category (Regular to Est) that the ending of positive gives. For Est, endingKind and ending
// receive the kind and the matched ending; otherwise EndingKind::None and the empty text.
void ClassifyEnding(const std::string& positive, int32_t& category, int32_t& endingKind,
                    std::string& ending);

// Whether entry fits category, judged by its class code and, for "RR" and "n…" codes, by its
// ending. onlyComparable keeps out the codes beginning with "N" and "n". When the entry fits
// category Est, endingKind and ending receive the classification for BuildEst.
bool FitsCategory(int32_t category, const TAdjective& entry, bool onlyComparable,
                  int32_t& endingKind, std::string& ending);

// The one category that entry fits, with its ending kind and ending as FitsCategory gives them;
// none where it fits none. Every entry fits one category or none, whatever is drawn.
std::optional<int32_t> FittingCategory(const TAdjective& entry, bool onlyComparable,
                                       int32_t& endingKind, std::string& ending);

} // namespace gradung
