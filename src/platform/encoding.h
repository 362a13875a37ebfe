// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a text file comes in besides UTF-8 when Windows editors save it (Notepad's
// "Unicode" is UTF-16 LE with a byte-order mark, its "ANSI" Windows-1252 on a Western system),
// how to tell them from the file's bytes, and their conversion to UTF-8; and how to tell a file
// that is no text at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gradung {

enum class TEncoding { UTF8, UTF16LE, UTF16BE, Windows1252 };

// Tells the encoding of a text from its bytes, which may come in pieces split anywhere: UTF-16
// where the text begins with that byte-order mark, or, without one, where its first bytes
// (kUtf16ProbeBytes) are UTF-16 of Latin letters, as editors save "UCS-2 without BOM": at least
// three in four of their pairs a byte and a NUL, all in the same order; Windows-1252 where it
// holds bytes that are no UTF-8 and not one UTF-8 sequence of two bytes or more (which a text in
// that code page would hardly hold by chance); UTF-8 otherwise, so that UTF-8 text with a few
// stray bytes stays UTF-8. Text in a single-byte encoding holds no NUL, let alone one in every
// pair.
class TEncodingGuess {
public:
    static constexpr size_t kUtf16ProbeBytes = 128;

    void Feed(const char* data, size_t size);

    // Whether further bytes cannot change the guess.
    bool Settled() const { return utf16_ || (multiByte_ && probed_ == kUtf16ProbeBytes); }

    // The guess for the bytes so far, taken as the whole text: a sequence they end in the middle
    // of is no UTF-8.
    TEncoding Encoding() const;

private:
    unsigned char mark_[2] = {}; // the text's first two bytes
    size_t marked_ = 0;          // how many of them have come
    bool utf16_ = false;
    bool bigEndian_ = false;
    size_t probed_ = 0;           // bytes of the UTF-16 probe seen
    unsigned char pairFirst_ = 0; // the first byte of the probe's pair that is open
    size_t byteThenNul_ = 0;      // pairs of the probe that read as UTF-16 LE of a Latin letter
    size_t nulThenByte_ = 0;      // the same for UTF-16 BE
    size_t pending_ = 0;          // bytes the open UTF-8 sequence still needs
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF; // the range of its next byte
    bool invalid_ = false;      // a byte that is no UTF-8 was seen
    bool multiByte_ = false;    // a whole sequence of two bytes or more was seen
};

// The first bytes of a file that NoText looks at.
inline constexpr size_t kTextProbeBytes = 4096;

// What shows a file to be no text.
struct TNoText {
    // What it is instead, as German names it ("ein PNG-Bild"), where it begins with the mark of
    // a common format; empty where only its control characters show it.
    std::string_view format;
    bool nul = false; // its control characters include a NUL
};

// Whether a file whose first bytes are start (kTextProbeBytes, or the whole file) is no text,
// and why: it begins with the mark of a common format that is no text (an image, a PDF, an
// office document, a program; RTF, whose words hide among its commands), or its characters, in
// the encoding TEncodingGuess tells, are control characters other than tab, line and page ends
// in more than one of 16 places and at least eight: binary data has one in ten, a word list none
// or a few in lines the list's check names.
std::optional<TNoText> NoText(std::string_view start);

// The character that a byte of Windows-1252 stands for. The five bytes the code page leaves
// unassigned stand for the control characters of their number, as Windows converts them.
char32_t FromWindows1252(unsigned char byte);

// Turns text of an encoding into UTF-8, piece by piece, split anywhere, even inside a character.
// UTF-16 goes by its code units, a pair of surrogates giving one character; an unpaired surrogate
// stays one character that is no UTF-8 (see AppendUTF8), and so does a last byte without its
// partner, as the byte FF. UTF-8 is taken as it stands.
class TUTF8Converter {
public:
    explicit TUTF8Converter(TEncoding from) : from_(from) {}

    // Appends the UTF-8 form of the next size bytes to text.
    void Convert(const char* data, size_t size, std::string& text);

    // Appends what a code unit or a surrogate pair the bytes ended in leaves.
    void Finish(std::string& text);

private:
    void Unit(char16_t unit, std::string& text);

    TEncoding from_;
    // The first byte of a UTF-16 code unit whose second is still to come.
    std::optional<unsigned char> firstByte_;
    char16_t highHalf_ = 0; // a high surrogate waiting for its low one
};

} // namespace gradung
