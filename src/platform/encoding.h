// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a text file comes in besides UTF-8 when Windows editors save it (Notepad's
// "Unicode" is UTF-16 LE with a byte-order mark, its "ANSI" Windows-1252 on a Western system),
// how to tell them from the file's bytes, and their conversion to UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gradung {

enum class TEncoding { UTF8, UTF16LE, UTF16BE, Windows1252 };

// Tells the encoding of a text from its bytes, which may come in pieces split anywhere: UTF-16
// where the text begins with that byte-order mark; Windows-1252 where it holds bytes that are no
// UTF-8 and not one UTF-8 sequence of two bytes or more (which a text in that code page would
// hardly hold by chance); UTF-8 otherwise, so that UTF-8 text with a few stray bytes stays UTF-8.
class TEncodingGuess {
public:
    void Feed(const char* data, size_t size);

    // Whether further bytes cannot change the guess.
    bool Settled() const { return utf16_ || multiByte_; }

    // The guess for the bytes so far, taken as the whole text: a sequence they end in the middle
    // of is no UTF-8.
    TEncoding Encoding() const;

private:
    unsigned char mark_[2] = {}; // the text's first two bytes
    size_t marked_ = 0;          // how many of them have come
    bool utf16_ = false;
    bool bigEndian_ = false;
    size_t pending_ = 0; // bytes the open UTF-8 sequence still needs
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF; // the range of its next byte
    bool invalid_ = false;      // a byte that is no UTF-8 was seen
    bool multiByte_ = false;    // a whole sequence of two bytes or more was seen
};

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
