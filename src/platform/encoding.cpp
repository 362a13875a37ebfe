// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/encoding.h"

#include "platform/utf8.h"

#include <cstdint>
#include <cstring>

namespace gradung {

namespace {

// Bytes 80..9F of Windows-1252; the rest of the code page is Latin-1, whose bytes are their own
// code points.
constexpr char16_t kWindows1252From80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first byte at or after p that is not ASCII, or end; eight bytes at a time where it can.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (uint64_t eight = 0; end - p >= 8; p += 8) {
        std::memcpy(&eight, p, 8);
        if ((eight & kHighBits) != 0) {
            break;
        }
    }
    while (p != end && *p < 0x80) {
        ++p;
    }
    return p;
}

} // namespace

void TEncodingGuess::Feed(const char* data, size_t size) {
    for (size_t i = 0; i < size && marked_ < 2; ++i) {
        mark_[marked_++] = static_cast<unsigned char>(data[i]);
        if (marked_ == 2) {
            utf16_ =
                (mark_[0] == 0xFF && mark_[1] == 0xFE) || (mark_[0] == 0xFE && mark_[1] == 0xFF);
            bigEndian_ = mark_[0] == 0xFE;
        }
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const end = p + size;
    while (p != end && !Settled()) {
        if (pending_ == 0) {
            p = SkipAscii(p, end);
            if (p == end) {
                break;
            }
            const TUTF8Lead lead = UTF8Lead(*p++);
            invalid_ = invalid_ || lead.size == 0;
            pending_ = lead.size == 0 ? 0 : lead.size - 1;
            low_ = lead.low;
            high_ = lead.high;
        } else if (*p < low_ || *p > high_) {
            // The sequence breaks off; the byte that broke it may begin the next one.
            invalid_ = true;
            pending_ = 0;
        } else {
            ++p;
            low_ = 0x80;
            high_ = 0xBF;
            multiByte_ = --pending_ == 0;
        }
    }
}

TEncoding TEncodingGuess::Encoding() const {
    if (utf16_) {
        return bigEndian_ ? TEncoding::UTF16BE : TEncoding::UTF16LE;
    }
    return (invalid_ || pending_ > 0) && !multiByte_ ? TEncoding::Windows1252 : TEncoding::UTF8;
}

char32_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252From80[byte - 0x80] : byte;
}

void TUTF8Converter::Convert(const char* data, size_t size, std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const end = p + size;
    switch (from_) {
    case TEncoding::UTF8:
        text.append(data, size);
        return;
    case TEncoding::Windows1252:
        for (; p != end; ++p) {
            AppendUTF8(text, FromWindows1252(*p));
        }
        return;
    case TEncoding::UTF16LE:
    case TEncoding::UTF16BE: {
        const auto unit = [this](unsigned char first, unsigned char second) {
            return from_ == TEncoding::UTF16LE ? static_cast<char16_t>(first | (second << 8))
                                               : static_cast<char16_t>((first << 8) | second);
        };
        // A code unit may be split between two calls: its first byte waits for the next one.
        if (firstByte_ && p != end) {
            Unit(unit(*firstByte_, *p++), text);
            firstByte_.reset();
        }
        for (; end - p >= 2; p += 2) {
            Unit(unit(p[0], p[1]), text);
        }
        if (p != end) {
            firstByte_ = *p;
        }
        return;
    }
    }
}

void TUTF8Converter::Unit(char16_t unit, std::string& text) {
    if (highHalf_ != 0) {
        if (IsLowSurrogate(unit)) {
            AppendUTF8(text, 0x10000 + ((highHalf_ - 0xD800) << 10) + (unit - 0xDC00));
            highHalf_ = 0;
            return;
        }
        AppendUTF8(text, highHalf_);
        highHalf_ = 0;
    }
    if (IsHighSurrogate(unit)) {
        highHalf_ = unit;
    } else {
        AppendUTF8(text, unit);
    }
}

void TUTF8Converter::Finish(std::string& text) {
    if (highHalf_ != 0) {
        AppendUTF8(text, highHalf_);
        highHalf_ = 0;
    }
    if (firstByte_) {
        text += '\xFF';
        firstByte_.reset();
    }
}

} // namespace gradung
