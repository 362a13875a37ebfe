// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a file's encoding from its bytes, and converting it to UTF-8, with the bytes in pieces
// split anywhere.
#include "platform/encoding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace gradung {
namespace {

using namespace std::string_literals;

// text in pieces of size bytes (0: all at once), each handed to feed.
template <typename Feed> void InPieces(const std::string& text, size_t size, Feed feed) {
    const size_t step = size == 0 ? std::max<size_t>(text.size(), 1) : size;
    for (size_t at = 0; at < text.size(); at += step) {
        feed(text.data() + at, std::min(step, text.size() - at));
    }
}

struct GuessCase {
    const char* name;
    std::string bytes;
    TEncoding encoding;
};

void PrintTo(const GuessCase& c, std::ostream* os) {
    *os << c.name;
}

class EncodingGuess : public testing::TestWithParam<GuessCase> {};

TEST_P(EncodingGuess, TellsTheEncodingFromTheBytesInPiecesOfAnySize) {
    for (size_t piece = 0; piece <= 5; ++piece) {
        TEncodingGuess guess;
        InPieces(GetParam().bytes, piece,
                 [&](const char* data, size_t size) { guess.Feed(data, size); });
        EXPECT_EQ(guess.Encoding(), GetParam().encoding) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodingGuess,
    testing::Values(
        GuessCase{"Empty", "", TEncoding::UTF8},
        GuessCase{"Ascii", "gut            II\r\nrund\0"s, TEncoding::UTF8},
        GuessCase{"Utf8", "tr\xC3\xA4ge\n", TEncoding::UTF8},
        GuessCase{"Utf8WithMark", "\xEF\xBB\xBFgut\n", TEncoding::UTF8},
        GuessCase{"Ansi",
                  "tr\xE4ge\npr\xFC"
                  "de\n\x84gut\x93",
                  TEncoding::Windows1252},
        // One UTF-8 character among stray bytes: a UTF-8 file with a slip, kept as it stands.
        GuessCase{"MixedStaysUtf8",
                  "tr\xE4ge\nr\xC3\xBC"
                  "de",
                  TEncoding::UTF8},
        GuessCase{"StrayByteThenCharacter", "\xE4\xC3\xA4", TEncoding::UTF8},
        GuessCase{"BrokenSequenceThenCharacter", "\xF0\x9F\xC3\xA4", TEncoding::UTF8},
        // A short text is scanned to its end: a broken sequence after a character changes nothing.
        GuessCase{"CharacterThenBrokenSequence", "\xE2\x80\x8F\n\xF0\x9F\x98\n", TEncoding::UTF8},
        GuessCase{"CutAtTheEnd", "gut\xC3", TEncoding::Windows1252},
        GuessCase{"Overlong", "\xC0\xA0gut", TEncoding::Windows1252},
        GuessCase{"Surrogate", "\xED\xA0\x80", TEncoding::Windows1252},
        GuessCase{"Utf16LittleEndian", "\xFF\xFEg\0u\0t\0"s, TEncoding::UTF16LE},
        GuessCase{"Utf16BigEndian", "\xFE\xFF\0g\0u\0t"s, TEncoding::UTF16BE},
        // Without the mark, Latin text in UTF-16 has a NUL in every pair, or nearly every one.
        GuessCase{"Utf16LittleEndianWithoutMark", "g\0\xFC\0t\0\r\0\n\0"s, TEncoding::UTF16LE},
        GuessCase{"Utf16BigEndianWithoutMark", "\0g\0\xFC\0t"s, TEncoding::UTF16BE},
        GuessCase{"Utf16WithAQuoteWithoutMark", "\x1E\x20g\0u\0t\0"s, TEncoding::UTF16LE},
        GuessCase{"FewNulsAreNoUtf16", "g\0u\0t\x1E\x20\x1C\x20"s, TEncoding::UTF8},
        GuessCase{"MarkOnlyAtTheStart", "gut\xFF\xFE", TEncoding::Windows1252},
        GuessCase{"HalfAMark", "\xFF", TEncoding::Windows1252}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
    const char* name;
    TEncoding from;
    std::string bytes;
    std::string text;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheSameUtf8InPiecesOfAnySize) {
    for (size_t piece = 0; piece <= 5; ++piece) {
        TUTF8Converter converter(GetParam().from);
        std::string text;
        InPieces(GetParam().bytes, piece,
                 [&](const char* data, size_t size) { converter.Convert(data, size, text); });
        converter.Finish(text);
        EXPECT_EQ(text, GetParam().text) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Conversion,
    testing::Values(
        ConversionCase{"Utf8AsItStands", TEncoding::UTF8, "tr\xE4ge \xC3\xA4", "tr\xE4ge \xC3\xA4"},
        ConversionCase{"Utf16LittleEndian", TEncoding::UTF16LE, "t\0r\0\xE4\0g\0e\0\r\0\n\0"s,
                       "träge\r\n"},
        ConversionCase{"Utf16BigEndian", TEncoding::UTF16BE, "\0s\0\xFC\0\xDF\x20\xAC"s, "süß€"},
        ConversionCase{"SurrogatePair", TEncoding::UTF16LE, "\x3D\xD8\x00\xDEx\0"s,
                       "\xF0\x9F\x98\x80x"},
        // Unpaired halves stay characters that are no UTF-8, so the loader finds their lines.
        ConversionCase{"HighHalfAlone", TEncoding::UTF16LE, "\x3D\xD8x\0"s, "\xED\xA0\xBDx"},
        ConversionCase{"LowHalfAlone", TEncoding::UTF16LE, "\x00\xDEx\0"s, "\xED\xB8\x80x"},
        ConversionCase{"HighHalfAtTheEnd", TEncoding::UTF16LE, "x\0\x3D\xD8"s, "x\xED\xA0\xBD"},
        ConversionCase{"OddByteAtTheEnd", TEncoding::UTF16LE, "x\0y"s, "x\xFF"},
        ConversionCase{"Nul", TEncoding::UTF16LE, "\0\0"s, "\0"s},
        ConversionCase{"Windows1252", TEncoding::Windows1252,
                       "pr\xFC"
                       "de \x84\x93\x80\x85\x96 \xC4\xD6\xDC\xDF\xA0",
                       "prüde „“€…– ÄÖÜß\xC2\xA0"},
        // Bytes the code page leaves unassigned become the control characters of their number.
        ConversionCase{"Windows1252Unassigned", TEncoding::Windows1252, "\x81\x8D\x8F\x90\x9D",
                       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gradung
