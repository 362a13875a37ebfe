// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace gradung {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes of the character that begins at s[i]: the length its lead byte announces when that many
// continuation bytes follow, otherwise 1 (the byte is a character of its own).
size_t CharSize(const std::string& s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t size = 1;
    if (lead >= 0xC0 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        size = 4;
    }
    if (size == 1 || s.size() - i < size) {
        return 1;
    }
    for (size_t k = 1; k < size; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) {
            return 1;
        }
    }
    return size;
}

// Byte offset n characters on from offset i, at most s.size().
size_t Skip(const std::string& s, size_t i, int32_t n) {
    for (; n > 0 && i < s.size(); --n) {
        i += CharSize(s, i);
    }
    return i;
}

// The trim characters above U+00A0, in their UTF-8 form.
constexpr std::array<std::string_view, 5> kWideTrimChars = {
    "\xE2\x80\x87", // U+2007 figure space
    "\xE2\x80\x8E", // U+200E left-to-right mark
    "\xE2\x80\x8F", // U+200F right-to-left mark
    "\xE2\x80\xA6", // U+2026 horizontal ellipsis
    "\xEF\xBB\xBF", // U+FEFF byte-order mark
};

// Whether the character c (one whole character as CharSize cuts it) is a trim character. Only
// the shortest encodings count, so an overlong encoding of a blank is not taken for one.
bool IsTrimChar(std::string_view c) {
    const auto lead = static_cast<unsigned char>(c[0]);
    switch (c.size()) {
    case 1:
        return lead <= 0x20 || lead == 0x7F;
    case 2: // U+0080..U+00A0
        return lead == 0xC2 && static_cast<unsigned char>(c[1]) <= 0xA0;
    case 3:
        return std::find(kWideTrimChars.begin(), kWideTrimChars.end(), c) != kWideTrimChars.end();
    default:
        return false;
    }
}

} // namespace

int32_t UTF8Length(const std::string& s) {
    int32_t n = 0;
    for (size_t i = 0; i < s.size(); i += CharSize(s, i)) {
        ++n;
    }
    return n;
}

std::string UTF8Copy(const std::string& s, int32_t start, int32_t count) {
    if (start < 1 || count < 1) {
        return {};
    }
    const size_t begin = Skip(s, 0, start - 1);
    return s.substr(begin, Skip(s, begin, count) - begin);
}

TUTF8Lead UTF8Lead(unsigned char byte) {
    if (byte < 0x80) {
        return {1};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

TUTF8Char UTF8Next(std::string_view s) {
    if (s.empty()) {
        return {};
    }
    const auto first = static_cast<unsigned char>(s[0]);
    const TUTF8Lead lead = UTF8Lead(first);
    if (lead.size == 1) {
        return {first, 1};
    }
    if (lead.size == 0 || s.size() < lead.size) {
        return {};
    }
    const auto second = static_cast<unsigned char>(s[1]);
    if (second < lead.low || second > lead.high) {
        return {};
    }
    // The lead byte's payload: the bits below its marker of one bits and a zero.
    char32_t code = first & (0x7Fu >> lead.size);
    for (size_t k = 1; k < lead.size; ++k) {
        const auto byte = static_cast<unsigned char>(s[k]);
        if (!IsContinuation(byte)) {
            return {};
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    return {code, lead.size};
}

bool UTF8Valid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t size = UTF8Next(s.substr(i)).size;
        if (size == 0) {
            return false;
        }
        i += size;
    }
    return true;
}

namespace {

// Unicode 14's White_Space above U+0020 but for the control characters, and its
// Default_Ignorable_Code_Point, joined into ranges where they meet.
struct TRange {
    char32_t first;
    char32_t last;
};
constexpr TRange kInvisible[] = {
    {0x00A0, 0x00A0},   // no-break space
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul fillers
    {0x1680, 0x1680},   // Ogham space mark
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},   // the typesetter's spaces (U+2009 thin space), zero width space, joiners,
                        // marks of direction
    {0x2028, 0x202F},   // line and paragraph separators, embeddings, narrow no-break space
    {0x205F, 0x206F},   // medium mathematical space, word joiner, invisible operators, isolates
    {0x3000, 0x3000},   // ideographic space
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero width no-break space, the byte-order mark
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},   // reserved, ignorable
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical format controls
    {0xE0000, 0xE0FFF}, // tags, variation selectors supplement
};

// The lead bytes that begin an invisible character. German's letters (C3) begin none, so a German
// word is read byte by byte without a look at the ranges.
constexpr std::array<bool, 256> kInvisibleLeads = [] {
    std::array<bool, 256> leads{};
    for (const TRange& range : kInvisible) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            leads[c < 0x800     ? 0xC0 | (c >> 6)
                  : c < 0x10000 ? 0xE0 | (c >> 12)
                                : 0xF0 | (c >> 18)] = true;
        }
    }
    return leads;
}();

} // namespace

bool IsInvisibleChar(char32_t c) {
    const auto* const after =
        std::upper_bound(std::begin(kInvisible), std::end(kInvisible), c,
                         [](char32_t code, const TRange& range) { return code < range.first; });
    return after != std::begin(kInvisible) && c <= after[-1].last;
}

bool HasInvisibleChar(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (kInvisibleLeads[static_cast<unsigned char>(s[i])]) {
            const TUTF8Char c = UTF8Next(s.substr(i));
            if (c.size > 0 && IsInvisibleChar(c.code)) {
                return true;
            }
        }
    }
    return false;
}

bool HasControlChar(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // U+0080..U+009F are C2 80..C2 9F.
        if (byte < 0x20 || byte == 0x7F ||
            (byte == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
             static_cast<unsigned char>(s[i + 1]) <= 0x9F)) {
            return true;
        }
    }
    return false;
}

void AppendUTF8(std::string& text, char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        text += byte(c);
    } else if (c < 0x800) {
        text += {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        text += {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    } else {
        text += {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)),
                 byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    }
}

std::string UTF8Trim(const std::string& s) {
    // Segmentation runs left to right, so one pass finds both ends: the text begins at the first
    // character that is no trim character and ends after the last one.
    size_t begin = s.size();
    size_t end = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t size = CharSize(s, i);
        if (!IsTrimChar(std::string_view(s).substr(i, size))) {
            begin = std::min(begin, i);
            end = i + size;
        }
        i += size;
    }
    return begin < end ? s.substr(begin, end - begin) : std::string();
}

} // namespace gradung
