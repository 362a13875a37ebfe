// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers the rules share. Characters are code points, positions count from 1, and word
// lists are matched exactly: byte for byte, case-sensitive, no trimming.
#pragma once

#include "platform/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gradung {

using WordList = std::span<const std::string_view>;

// The last n characters of s; the empty text when s has fewer than n characters.
inline std::string LastChars(const std::string& s, int32_t n) {
    return UTF8Copy(s, UTF8Length(s) - n + 1, n);
}

// The character at position pos of s; the empty text where there is none.
inline std::string CharAt(const std::string& s, int32_t pos) {
    return UTF8Copy(s, pos, 1);
}

// The first n characters of s; the empty text for n below 1.
inline std::string FirstChars(const std::string& s, int32_t n) {
    return UTF8Copy(s, 1, n);
}

inline bool InList(std::string_view word, WordList list) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// words with separator between each two: "au, ei, eu".
inline std::string JoinedWords(WordList words, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += i == 0 ? std::string_view() : separator;
        text += words[i];
    }
    return text;
}

// words as a sentence lists them: "d, t und sch"; the word alone where there is one.
inline std::string Enumeration(WordList words) {
    if (words.size() < 2) {
        return JoinedWords(words, "");
    }
    return JoinedWords(words.first(words.size() - 1), ", ") + " und " + std::string(words.back());
}

// The last entry of endings in stored order that s ends with, each entry compared over its own
// length in characters; the empty text when none does.
inline std::string_view MatchEnding(const std::string& s, WordList endings) {
    std::string_view matched;
    for (const std::string_view ending : endings) {
        const std::string entry(ending);
        if (LastChars(s, UTF8Length(entry)) == entry) {
            matched = ending;
        }
    }
    return matched;
}

} // namespace gradung
