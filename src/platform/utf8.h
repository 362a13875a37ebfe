// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text routines. A character is a Unicode code point; a byte that does not begin a
// complete UTF-8 sequence (a lead byte followed by the right number of continuation bytes)
// counts as one character of its own. Positions count from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gradung {

// Number of characters in s.
int32_t UTF8Length(const std::string& s);

// The count characters that begin at character position start (counting from 1). A start
// before the first character or a count below 1 gives the empty text; a count past the end
// stops at the end.
std::string UTF8Copy(const std::string& s, int32_t start, int32_t count);

// Whether s is well-formed UTF-8: every character a complete sequence in its shortest form, no
// surrogate, nothing above U+10FFFF. Stricter than the counting above, which takes any lead byte
// with its continuation bytes for a character.
bool UTF8Valid(std::string_view s);

// Whether s holds a control character: U+0000..U+001F, U+007F..U+009F (a tab and a NUL among
// them). A byte that is no UTF-8 is none.
bool HasControlChar(std::string_view s);

// Appends the UTF-8 form of the code point c to text. A surrogate takes the three bytes of its
// number like any other code point, which UTF8Valid refuses: an unpaired surrogate of UTF-16 text
// stays one character that is no UTF-8.
void AppendUTF8(std::string& text, char32_t c);

// The UTF-8 sequence a byte begins: its length in bytes, 1 for ASCII and 0 for a byte that begins
// no well-formed sequence, and the range of its second byte, which rules out overlong forms
// (after E0, F0), surrogates (after ED) and code points above U+10FFFF (after F4); every further
// byte is 80..BF.
struct TUTF8Lead {
    size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};
TUTF8Lead UTF8Lead(unsigned char byte);

// The code point of the well-formed UTF-8 sequence that s begins with, and its size in bytes; size
// 0 where s begins with none (s is empty, or its first bytes are no sequence as UTF8Lead tells).
struct TUTF8Char {
    char32_t code = 0;
    size_t size = 0;
};
TUTF8Char UTF8Next(std::string_view s);

// Whether the code point c shows as a blank other than the ASCII one, or as nothing: Unicode's
// white space (U+00A0, U+2009, U+202F, U+3000 …) and its default ignorable characters (the soft
// hyphen U+00AD, U+200B, the joiners, the marks of direction, U+FEFF, the variation selectors …),
// but for the blank and the control characters, which are told apart on their own. A learner
// cannot see such a character in a word, nor type it.
bool IsInvisibleChar(char32_t c);

// Whether s holds an invisible character. A byte that is no UTF-8 is none.
bool HasInvisibleChar(std::string_view s);

// s without the trim characters at either end: U+0000..U+0020, U+007F..U+00A0, U+2007, U+200E,
// U+200F, U+2026 and U+FEFF. Trim characters inside the text stay.
std::string UTF8Trim(const std::string& s);

} // namespace gradung
