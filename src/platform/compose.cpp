// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/compose.h"

#include "platform/utf8.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utf8proc.h>
#include <vector>

namespace gradung {

namespace {

// Normalization Form C as utf8proc_NFC has it: canonical decomposition, then composition except
// where Unicode excludes it (such as U+0958, which stays decomposed).
constexpr auto kNfc = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);

// Whether byte begins a character from U+0300 on: only there does composition change anything,
// since no character below it decomposes but to one that composes to it again.
bool BeginsComposing(char byte) {
    return MayChangeInComposition(static_cast<unsigned char>(byte));
}
static_assert(!MayChangeInComposition(0xCB) && MayChangeInComposition(0xCC),
              "U+0300 is CC 80 in UTF-8, U+02FF CB BF");

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Appends the composed form of text, which is well-formed UTF-8 throughout, to composed.
void AppendComposedUtf8(std::string_view text, std::vector<utf8proc_int32_t>& buffer,
                        std::string& composed) {
    const auto* const bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = static_cast<utf8proc_ssize_t>(text.size());
    // A character's canonical decomposition has fewer code points than twice its bytes (at most
    // three for the two of U+01D5, U and two marks), so the buffer always holds it.
    buffer.resize(text.size() * 2);
    utf8proc_ssize_t count = utf8proc_decompose(bytes, length, buffer.data(),
                                                static_cast<utf8proc_ssize_t>(buffer.size()), kNfc);
    if (count >= 0 && count <= static_cast<utf8proc_ssize_t>(buffer.size())) {
        count = utf8proc_normalize_utf32(buffer.data(), count, kNfc);
    } else {
        count = -1;
    }
    // The text was checked to be UTF-8 before; should the library still refuse it, it stays as
    // it was rather than losing characters.
    if (count < 0) {
        composed += text;
        return;
    }
    for (utf8proc_ssize_t i = 0; i < count; ++i) {
        AppendUTF8(composed, static_cast<char32_t>(buffer[static_cast<size_t>(i)]));
    }
}

// The composed form of text, all of it. A byte that begins no well-formed sequence is copied
// as it is and ends the piece before it: nothing composes across it.
std::string ComposedRun(std::string_view text) {
    std::string composed;
    composed.reserve(text.size());
    std::vector<utf8proc_int32_t> buffer;
    size_t pieceBegin = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t size = UTF8Next(text.substr(i)).size;
        if (size != 0) {
            i += size;
            continue;
        }
        AppendComposedUtf8(text.substr(pieceBegin, i - pieceBegin), buffer, composed);
        composed += text[i];
        pieceBegin = ++i;
    }
    AppendComposedUtf8(text.substr(pieceBegin), buffer, composed);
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
    // character that composes to the first one after the last such character needs composing.
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsComposing).base();
    const auto begin = std::find_if(std::make_reverse_iterator(first), text.rend(), IsAscii);
    const auto runBegin = begin == text.rend() ? text.begin() : std::prev(begin.base());
    const auto runEnd = std::find_if(last, text.end(), IsAscii);
    return std::string(text.begin(), runBegin) +
           ComposedRun(std::string_view(&*runBegin, static_cast<size_t>(runEnd - runBegin))) +
           std::string(runEnd, text.end());
}

} // namespace gradung
