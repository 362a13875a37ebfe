// Endings that more than one rule, or a check of the rules, looks at.
#pragma once

#include "rules/text_match.h"

#include <array>
#include <string>
#include <string_view>

namespace gradung {

// After these the superlative takes -est, since -st alone would be hard to say: am rundesten,
// am heißesten, am groteskesten.
inline constexpr std::array<std::string_view, 7> ConsonantEndings{"d", "t", "s", "ß",
                                                                  "x", "z", "sk"};

// The diphthongs after which the superlative may take -est (am freiesten beside am freisten).
inline constexpr std::array<std::string_view, 3> DoubleVowels{"au", "ei", "eu"};

// Whether a word in unstressed -e keeps that e before the -st of its superlative: only after a
// consonant ending or sch (leise, am leisesten); elsewhere it drops (bange, am bangsten).
inline bool SuperlativeKeepsE(const std::string& positive) {
    const std::string stem = FirstChars(positive, UTF8Length(positive) - 1);
    return !MatchEnding(stem, ConsonantEndings).empty() || LastChars(stem, 3) == "sch";
}

} // namespace gradung
