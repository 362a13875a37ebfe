// SPDX-License-Identifier: GPL-3.0-or-later
// A deliberately plain reading of the word-list format over text that is wholly in memory, used
// to check the real loader (which reads in blocks, converting as it goes) on inputs too large or
// too random to write the expected entries by hand.
#pragma once

#include "list/adjectives.h"
#include "list_lines.h"
#include "platform/compose.h"
#include "platform/encoding.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace gradung {

// The entries of UTF-8 text: one per non-empty line, the byte-order mark at its start dropped,
// each read from the composed form of the line's head.
inline TAdjectives ExpectedEntries(std::string_view text) {
    text = text.substr(0, text.find('\x1A'));
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    TAdjectives entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string line(text.substr(pos, end - pos));
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (line.empty()) {
            continue;
        }
        const std::string head = Composed(line.substr(0, kLineHeadBytes));
        const bool hasCode = UTF8Length(head) > test::kWordFieldWidth;
        entries.push_back({UTF8Trim(UTF8Copy(head, 1, test::kWordFieldWidth)),
                           hasCode ? line.substr(line.size() - 2) : std::string("RR")});
    }
    return entries;
}

// The UTF-8 text of UTF-16 bytes, a mark a byte-order mark as ever: a surrogate pair gives its
// character, any other code unit its own number, and a last byte alone the byte FF.
inline std::string FromUTF16(std::string_view bytes, bool bigEndian) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? (byte(i) << 8) | byte(i + 1) : byte(i) | (byte(i + 1) << 8);
    };
    std::string text;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t first = unit(i);
        if (first >= 0xD800 && first <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF) {
            AppendUTF8(text, 0x10000 + ((first - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else {
            AppendUTF8(text, first);
        }
    }
    if (i < bytes.size()) {
        text += '\xFF';
    }
    return text;
}

// The entries of a file's bytes: UTF-16 where it begins with that mark, or where three in four of
// the byte pairs among the first 128 bytes before a Ctrl-Z are a byte and a NUL (little-endian)
// or a NUL and a byte (big-endian); Windows-1252 where the bytes before the first Ctrl-Z are not
// UTF-8 and hold no UTF-8 character of two bytes or more; UTF-8 otherwise.
inline TAdjectives ExpectedFileEntries(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return ExpectedEntries(FromUTF16(bytes, bytes[0] == '\xFE'));
    }
    const std::string_view text = bytes.substr(0, bytes.find('\x1A'));
    const std::string_view probe = text.substr(0, 128);
    std::size_t byteThenNul = 0;
    std::size_t nulThenByte = 0;
    for (std::size_t i = 0; i + 1 < probe.size(); i += 2) {
        byteThenNul += probe[i] != '\0' && probe[i + 1] == '\0';
        nulThenByte += probe[i] == '\0' && probe[i + 1] != '\0';
    }
    const std::size_t pairs = probe.size() / 2;
    if (pairs > 0 && (byteThenNul * 4 >= pairs * 3 || nulThenByte * 4 >= pairs * 3)) {
        return ExpectedEntries(FromUTF16(bytes, nulThenByte > byteThenNul));
    }
    // Whether a character of size bytes begins at i.
    const auto character = [text](std::size_t i, std::size_t size) {
        const std::string piece(text.substr(i, size));
        return piece.size() == size && UTF8Valid(piece) && UTF8Length(piece) == 1;
    };
    bool multiByte = false;
    for (std::size_t i = 0; i < text.size() && !multiByte; ++i) {
        multiByte = static_cast<unsigned char>(text[i]) >= 0xC2 &&
                    (character(i, 2) || character(i, 3) || character(i, 4));
    }
    if (UTF8Valid(text) || multiByte) {
        return ExpectedEntries(bytes);
    }
    std::string converted;
    for (const char c : bytes) {
        AppendUTF8(converted, FromWindows1252(static_cast<unsigned char>(c)));
    }
    return ExpectedEntries(converted);
}

} // namespace gradung
