// Endings that more than one rule, a rule's explanation, or a check of the rules looks at.
#pragma once

#include "rules/text_match.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace gradung {

// After these the superlative takes -est, since -st alone would be hard to say: am rundesten,
// am heißesten, am groteskesten.
inline constexpr std::array<std::string_view, 7> ConsonantEndings{"d", "t", "s", "ß",
                                                                  "x", "z", "sk"};

// The diphthongs after which the superlative may take -est (am freiesten beside am freisten).
inline constexpr std::array<std::string_view, 3> Diphthongs{"au", "ei", "eu"};

// After these a word in unstressed -e keeps that e before the -st of its superlative (leise, am
// leisesten): the consonant endings and sch.
inline constexpr auto SuperlativeKeepsEAfter = [] {
    std::array<std::string_view, ConsonantEndings.size() + 1> endings{};
    std::copy(ConsonantEndings.begin(), ConsonantEndings.end(), endings.begin());
    endings.back() = "sch";
    return endings;
}();

// Whether a word in unstressed -e keeps that e before the -st of its superlative; elsewhere it
// drops (bange, am bangsten).
inline bool SuperlativeKeepsE(const std::string& positive) {
    const std::string stem = FirstChars(positive, UTF8Length(positive) - 1);
    return !MatchEnding(stem, SuperlativeKeepsEAfter).empty();
}

} // namespace gradung
