#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

// Byte offset of character position pos (from 1) of s, or s.size() when s is shorter.
size_t OffsetOf(const std::string& s, int32_t pos) {
    size_t i = 0;
    for (int32_t n = 1; n < pos && i < s.size(); ++n) {
        i += CharSize(s, i);
    }
    return i;
}

// The trim characters in their UTF-8 form. Only these exact byte sequences count, so an
// overlong encoding of a blank is not taken for one.
bool IsTrimChar(const std::string& s, size_t i, size_t size) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (size == 1) {
        return b0 <= 0x20 || b0 == 0x7F;
    }
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (size == 2) {
        // U+0080..U+00A0
        return (b0 == 0xC2 && b1 >= 0x80 && b1 <= 0xA0);
    }
    if (size == 3) {
        const auto b2 = static_cast<unsigned char>(s[i + 2]);
        static constexpr std::array<std::array<unsigned char, 3>, 5> kWide = {{
            {0xE2, 0x80, 0x87}, // U+2007 figure space
            {0xE2, 0x80, 0x8E}, // U+200E left-to-right mark
            {0xE2, 0x80, 0x8F}, // U+200F right-to-left mark
            {0xE2, 0x80, 0xA6}, // U+2026 horizontal ellipsis
            {0xEF, 0xBB, 0xBF}, // U+FEFF byte-order mark
        }};
        for (const auto& w : kWide) {
            if (b0 == w[0] && b1 == w[1] && b2 == w[2]) {
                return true;
            }
        }
    }
    return false;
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
    const size_t begin = OffsetOf(s, start);
    size_t end = begin;
    for (int32_t n = 0; n < count && end < s.size(); ++n) {
        end += CharSize(s, end);
    }
    return s.substr(begin, end - begin);
}

std::string UTF8Trim(const std::string& s) {
    // Segmentation runs left to right, so one pass finds both ends: the text begins at the first
    // character that is no trim character and ends after the last one.
    size_t begin = s.size();
    size_t end = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t size = CharSize(s, i);
        if (!IsTrimChar(s, i, size)) {
            begin = std::min(begin, i);
            end = i + size;
        }
        i += size;
    }
    return begin < end ? s.substr(begin, end - begin) : std::string();
}

} // namespace gradung
