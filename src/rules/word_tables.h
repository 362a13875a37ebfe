// SPDX-License-Identifier: GPL-3.0-or-later
// Words and letters that a rule treats apart, which the builders and the rules at a glance share.
#pragma once

#include "list/class_codes.h" // IrregularForms

#include <array>
#include <string_view>

namespace gradung {

// Words in unstressed -e whose superlative may keep the e as well (am vagsten, am vagesten).
inline constexpr std::array<std::string_view, 1> SuperlativeMayKeepE{"vage"};

// Words in -er from Latin or French whose e belongs to the positive alone. integer and sinister
// always drop it in the comparative (integrer); makaber and illuster usually do (makabrer), and
// may keep it as well (makaberer).
inline constexpr std::array<std::string_view, 2> LatinEr{"integer", "sinister"};
inline constexpr std::array<std::string_view, 2> ForeignErMayKeepE{"illuster", "makaber"};

// The vowels that take the umlaut, in the order the umlaut builder needs, with their umlauts.
struct VowelUmlaut {
    std::string_view vowel;
    std::string_view umlaut;
};
inline constexpr std::array<VowelUmlaut, 3> UmlautVowels{{{"u", "ü"}, {"o", "ö"}, {"a", "ä"}}};

// Umlaut words whose ß stands for the s of the superlative's -st, where the consonant endings
// would take -est: am größten, am übergrößten.
inline constexpr std::array<std::string_view, 1> SuperlativeTakesT{"groß"};

} // namespace gradung
