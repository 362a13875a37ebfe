// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/compose.h"

#include "platform/compose_tables.h"
#include "platform/utf8.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace gradung {

// The bound stated beside Composed, which the loader sizes a line's head by, is the tables' own.
static_assert(kMostBytesPerComposedChar == unicode::kMostBytesPerComposedChar);

namespace {

using namespace unicode;

// A byte that begins no well-formed sequence is held as this plus its value: above U+10FFFF, so
// that no table holds it and it composes with nothing.
constexpr char32_t kStrayByte = 0x110000;

// The Hangul syllables are composed and decomposed by arithmetic: a leading consonant (L), a vowel
// (V) and an optional trailing consonant (T).
constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
constexpr char32_t kTrailBase = 0x11A7; // one before the first, for the syllables without
constexpr char32_t kLeadCount = 19;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailCount = 28;
constexpr char32_t kSyllablesPerLead = kVowelCount * kTrailCount;
constexpr char32_t kSyllableCount = kLeadCount * kSyllablesPerLead;

struct TChar {
    char32_t code;
    unsigned char combiningClass;
};

unsigned char CombiningClass(char32_t c) {
    if (c < kFirstComposing) {
        return 0;
    }
    const auto* const after = std::upper_bound(
        std::begin(kCombiningClasses), std::end(kCombiningClasses), c,
        [](char32_t code, const TCombiningClassRange& range) { return code < range.first; });
    return after != std::begin(kCombiningClasses) && c <= after[-1].last ? after[-1].value : 0;
}

void AppendDecomposed(char32_t c, std::vector<TChar>& out) {
    if (c < kFirstDecomposable) {
        out.push_back({c, 0});
        return;
    }
    if (c >= kSyllableBase && c < kSyllableBase + kSyllableCount) {
        const char32_t index = c - kSyllableBase;
        out.push_back({kLeadBase + index / kSyllablesPerLead, 0});
        out.push_back({kVowelBase + index % kSyllablesPerLead / kTrailCount, 0});
        if (index % kTrailCount != 0) {
            out.push_back({kTrailBase + index % kTrailCount, 0});
        }
        return;
    }
    const auto* const found = std::lower_bound(
        std::begin(kDecompositions), std::end(kDecompositions), c,
        [](const TDecomposition& entry, char32_t code) { return entry.character < code; });
    if (found == std::end(kDecompositions) || found->character != c) {
        out.push_back({c, CombiningClass(c)});
        return;
    }
    AppendDecomposed(found->first, out);
    if (found->second != 0) {
        AppendDecomposed(found->second, out);
    }
}

// The character that first and second compose to, or 0.
char32_t Composite(char32_t first, char32_t second) {
    if (first >= kLeadBase && first < kLeadBase + kLeadCount && second >= kVowelBase &&
        second < kVowelBase + kVowelCount) {
        return kSyllableBase +
               ((first - kLeadBase) * kVowelCount + (second - kVowelBase)) * kTrailCount;
    }
    if (first >= kSyllableBase && first < kSyllableBase + kSyllableCount &&
        (first - kSyllableBase) % kTrailCount == 0 && second > kTrailBase &&
        second < kTrailBase + kTrailCount) {
        return first + (second - kTrailBase);
    }
    const auto* const found = std::lower_bound(
        std::begin(kCompositions), std::end(kCompositions), std::pair{first, second},
        [](const TComposition& entry, const std::pair<char32_t, char32_t>& pair) {
            return std::pair{entry.first, entry.second} < pair;
        });
    return found != std::end(kCompositions) && found->first == first && found->second == second
               ? found->character
               : 0;
}

// Sorts each run of combining marks by class, keeping the order of marks of one class: their
// order changes what the text means, that of marks of different classes does not. Runs are short,
// so insertion sort it is.
void PutInCanonicalOrder(std::vector<TChar>& text) {
    for (size_t i = 1; i < text.size(); ++i) {
        const TChar mark = text[i];
        if (mark.combiningClass == 0) {
            continue;
        }
        size_t at = i;
        for (; at > 0 && text[at - 1].combiningClass > mark.combiningClass; --at) {
            text[at] = text[at - 1];
        }
        text[at] = mark;
    }
}

// Composes each character with the last starter (a character of class 0) before it, where nothing
// between them blocks it: a character between of class 0, or of a class not below its own.
void ComposeInPlace(std::vector<TChar>& text) {
    if (text.empty()) {
        return;
    }
    size_t starter = 0;
    // 0 where the last character kept is the starter itself; above every class where the text
    // begins with no starter, so that nothing composes with it.
    int lastClass = text[0].combiningClass == 0 ? 0 : 256;
    size_t kept = 1;
    for (size_t i = 1; i < text.size(); ++i) {
        const TChar c = text[i];
        const char32_t composite =
            c.code < kFirstComposing ? 0 : Composite(text[starter].code, c.code);
        if (composite != 0 && (lastClass < c.combiningClass || lastClass == 0)) {
            text[starter].code = composite;
            continue;
        }
        if (c.combiningClass == 0) {
            starter = kept;
        }
        lastClass = c.combiningClass;
        text[kept++] = c;
    }
    text.resize(kept);
}

// Whether byte begins a character from kFirstComposing on: only there does composition change
// anything, since no character below it decomposes but to one that composes to it again.
bool BeginsComposing(char byte) {
    return MayChangeInComposition(static_cast<unsigned char>(byte));
}
static_assert(kFirstComposing == 0x300 && !MayChangeInComposition(0xCB) &&
                  MayChangeInComposition(0xCC),
              "U+0300 is CC 80 in UTF-8, U+02FF CB BF");

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// The composed form of text, all of it.
std::string ComposedRun(std::string_view text) {
    std::vector<TChar> chars;
    chars.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const TUTF8Char c = UTF8Next(text.substr(i));
        if (c.size == 0) {
            chars.push_back({kStrayByte + static_cast<unsigned char>(text[i]), 0});
            ++i;
        } else {
            AppendDecomposed(c.code, chars);
            i += c.size;
        }
    }
    PutInCanonicalOrder(chars);
    ComposeInPlace(chars);
    std::string composed;
    composed.reserve(text.size());
    for (const TChar& c : chars) {
        if (c.code >= kStrayByte) {
            composed += static_cast<char>(c.code - kStrayByte);
        } else {
            AppendUTF8(composed, c.code);
        }
    }
    return composed;
}

} // namespace

std::string Composed(std::string text) {
    const auto first = std::find_if(text.begin(), text.end(), BeginsComposing);
    if (first == text.end()) {
        return text;
    }
    // Composition changes nothing across an ASCII character, which neither decomposes nor
    // composes with what stands before it: only the run from the last one before the first
    // character that composes to the first one after the last such character needs the tables.
    static_assert(kFirstDecomposable >= 0x80);
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsComposing).base();
    const auto begin = std::find_if(std::make_reverse_iterator(first), text.rend(), IsAscii);
    const auto runBegin = begin == text.rend() ? text.begin() : std::prev(begin.base());
    const auto runEnd = std::find_if(last, text.end(), IsAscii);
    return std::string(text.begin(), runBegin) +
           ComposedRun(std::string_view(&*runBegin, static_cast<size_t>(runEnd - runBegin))) +
           std::string(runEnd, text.end());
}

} // namespace gradung
