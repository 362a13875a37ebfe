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
    for (size_t i = 0; i < size && probed_ < kUtf16ProbeBytes; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (probed_++ % 2 == 0) {
            pairFirst_ = byte;
        } else {
            byteThenNul_ += static_cast<size_t>(pairFirst_ != 0 && byte == 0);
            nulThenByte_ += static_cast<size_t>(pairFirst_ == 0 && byte != 0);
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
            // Once seen, it stays: the scan goes on past it while the UTF-16 probe is not full.
            multiByte_ = --pending_ == 0 || multiByte_;
        }
    }
}

TEncoding TEncodingGuess::Encoding() const {
    if (utf16_) {
        return bigEndian_ ? TEncoding::UTF16BE : TEncoding::UTF16LE;
    }
    const size_t pairs = probed_ / 2;
    if (pairs > 0 && byteThenNul_ * 4 >= pairs * 3) {
        return TEncoding::UTF16LE;
    }
    if (pairs > 0 && nulThenByte_ * 4 >= pairs * 3) {
        return TEncoding::UTF16BE;
    }
    return (invalid_ || pending_ > 0) && !multiByte_ ? TEncoding::Windows1252 : TEncoding::UTF8;
}

namespace {

struct TFormatMark {
    std::string_view mark;
    std::string_view format;
    bool withControls; // a mark a list's first word might begin with: only with binary data
};

// The formats a learner might save or pick instead of a word list, by the bytes they begin with.
constexpr TFormatMark kFormatMarks[] = {
    {"\x89PNG\r\n\x1A\n", "ein PNG-Bild", false},
    {"\xFF\xD8\xFF", "ein JPEG-Bild", false},
    {"GIF87a", "ein GIF-Bild", false},
    {"GIF89a", "ein GIF-Bild", false},
    {"%PDF-", "ein PDF-Dokument", false},
    {"{\\rtf", "ein RTF-Dokument", false},
    // Word's .docx and LibreOffice's .odt are ZIP archives of XML files.
    {"PK\x03\x04", "ein ZIP-Archiv, etwa ein Word- oder LibreOffice-Dokument", false},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "ein Word- oder Excel-Dokument im alten Format", false},
    {"\x7F"
     "ELF",
     "ein Programm", false},
    {"MZ", "ein Programm", true},
};

// Binary data has about one control character in ten bytes; a word list has none, or one in a
// line that the list's check names, and so only a short one reaches one in 16.
constexpr size_t kFewestBinaryControls = 8;

// Control characters that a text file holds: tab, line feed, vertical tab, form feed and
// carriage return.
bool IsTextControl(char32_t c) {
    return c >= 0x09 && c <= 0x0D;
}

} // namespace

std::optional<TNoText> NoText(std::string_view start) {
    // The encoding as the loader tells it, from the bytes before the first Ctrl-Z.
    const std::string_view guessed = start.substr(0, start.find('\x1A'));
    TEncodingGuess guess;
    guess.Feed(guessed.data(), guessed.size());
    const TEncoding encoding = guess.Encoding();
    const bool utf16 = encoding == TEncoding::UTF16LE || encoding == TEncoding::UTF16BE;

    // The control characters are counted past a Ctrl-Z too: where one ends a text file, it is its
    // last byte, while binary data holds one in 256 bytes.
    size_t units = 0;
    size_t controls = 0;
    bool nul = false;
    const size_t step = utf16 ? 2 : 1;
    for (size_t i = 0; i + step <= start.size(); i += step) {
        const auto first = static_cast<unsigned char>(start[i]);
        const auto second = utf16 ? static_cast<unsigned char>(start[i + 1]) : 0;
        const char32_t unit = !utf16                           ? first
                              : encoding == TEncoding::UTF16LE ? first | (second << 8)
                                                               : (first << 8) | second;
        ++units;
        if (unit < 0x20 && !IsTextControl(unit)) {
            ++controls;
            nul = nul || unit == 0;
        }
    }
    const bool binary = controls >= kFewestBinaryControls && controls * 16 > units;

    for (const TFormatMark& row : kFormatMarks) {
        if (start.starts_with(row.mark) && (binary || !row.withControls)) {
            return TNoText{row.format, nul};
        }
    }
    if (binary) {
        return TNoText{{}, nul};
    }
    return std::nullopt;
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
