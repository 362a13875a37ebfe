// SPDX-License-Identifier: GPL-3.0-or-later
// Endings that more than one rule, a rule's explanation, the rules at a glance or a check of the
// rules looks at.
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

// The diphthongs after which the superlative usually takes -est and may take -st (am freiesten,
// am freisten).
inline constexpr std::array<std::string_view, 3> Diphthongs{"au", "ei", "eu"};

// After a stressed syllable in sch the superlative usually takes -est and may take -st (am
// frischesten, am frischsten); the unstressed -isch takes -st alone (am praktischsten). The same
// holds after a vowel and h (am frühesten, am frühsten), which the explanations name so.
inline constexpr std::string_view Sch = "sch";
inline constexpr std::string_view Isch = "isch";
inline constexpr std::string_view VowelAndH = "Vokal und h";

// After these a word in unstressed -e keeps that e before the -st of its superlative (leise, am
// leisesten): the consonant endings and sch.
inline constexpr auto SuperlativeKeepsEAfter = [] {
    std::array<std::string_view, ConsonantEndings.size() + 1> endings{};
    std::copy(ConsonantEndings.begin(), ConsonantEndings.end(), endings.begin());
    endings.back() = Sch;
    return endings;
}();

// Whether a word in unstressed -e keeps that e before the -st of its superlative; elsewhere it
// drops (bange, am bangsten).
inline bool SuperlativeKeepsE(const std::string& positive) {
    const std::string stem = FirstChars(positive, UTF8Length(positive) - 1);
    return !MatchEnding(stem, SuperlativeKeepsEAfter).empty();
}

// Before a final -er, these diphthongs drop its e in the comparative (teurer, saurer).
inline constexpr std::array<std::string_view, 2> DiphthongsBeforeEr{"au", "eu"};

// Present participles in -d keep the plain -st (am dringendsten, am zögerndsten, am
// lächelndsten); every other word in -d takes -est.
inline constexpr std::array<std::string_view, 3> ParticipleEndings{"end", "ernd", "elnd"};

// Endings of participles in -t, in the order MatchEnding needs (the last match decides), and those
// of them after which the plain -st is usual and -est allowed. After an unstressed -et, -ert,
// -elt or -igt it is (am gebildetsten, am gebildetesten; am begeistertsten; am
// beschäftigtsten), after a stressed syllable it is not (am interessiertesten, am
// beseeltesten, am preiswertesten); -eiert is the -ert of gefeiert, not the -iert of
// interessiert.
inline constexpr std::array<std::string_view, 10> ParticipleTEndings{
    "et", "ert", "elt", "igt", "iert", "eiert", "ielt", "eert", "eelt", "wert"};
inline constexpr std::array<std::string_view, 5> PlainStUsualAfter{"et", "ert", "elt", "igt",
                                                                   "eiert"};

} // namespace gradung
