// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode's canonical composition of UTF-8 text (Normalization Form C). Some editors and keyboards
// write ü as u and a combining diaeresis (U+0308), which looks the same but compares unequal to
// the precomposed ü that others write; composed, both are the same text.
#pragma once

#include <cstddef>
#include <string>

namespace gradung {

// The most bytes of text that one character of its composed form comes from, however the
// character was written: 9, a Hangul syllable of three jamo. A Latin letter with two marks takes 5.
inline constexpr std::size_t kMostBytesPerComposedChar = 9;

// text in Normalization Form C: decomposed, each run of combining marks put in canonical order,
// and composed again wherever Unicode has a precomposed character. A byte that begins no
// well-formed UTF-8 sequence stays as it is, a character of its own that composes with nothing.
// Text below U+0300 throughout, as German text is once composed, is given back untouched at the
// cost of one look at each byte.
std::string Composed(std::string text);

// Whether Composed may change a text whose highest byte is highestByte: only where it holds a
// character from U+0300 on, which begins with a byte of CC or above.
constexpr bool MayChangeInComposition(unsigned char highestByte) {
    return highestByte >= 0xCC;
}

} // namespace gradung
