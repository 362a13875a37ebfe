// Rule categories: 0 regular, 1 ending in unstressed -e, 2 -el, 3 -er, 4 superlative with -est
// (consonant endings d, t, s, ß, x, z, sk or double vowels au, ei, eu), 5 umlaut, 6 irregular,
// 7 not comparable.
#pragma once

#include "list/adjectives.h"

#include <cstdint>
#include <string>

namespace gradung {

// The category (0 to 4) that the ending of positive gives. For category 4, endingKind is 1 for a
// consonant ending and 2 for a double vowel, and ending is the matched ending; otherwise 0 and
// the empty text.
void ClassifyEnding(const std::string& positive, int32_t& category, int32_t& endingKind,
                    std::string& ending);

// Whether entry fits category, judged by its class code and, for "RR" and "n…" codes, by its
// ending. onlyComparable keeps out the codes beginning with "N" and "n". When the entry fits
// category 4, endingKind and ending receive the classification for BuildEst.
bool FitsCategory(int32_t category, const TAdjective& entry, bool onlyComparable,
                  int32_t& endingKind, std::string& ending);

} // namespace gradung
