// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists as Windows editors save them. Notepad ends its lines with CR LF; its "Unicode" is
// UTF-16 LE with a byte-order mark (as is what PowerShell 5 writes with ">"), "Unicode big endian"
// the same in the other byte order, "ANSI" Windows-1252 on a Western system, and "UTF-8 mit BOM"
// puts the mark before UTF-8. Each must give the entries of the UTF-8 list it was saved from.
#include "list/adjectives.h"
#include "list_file_test.h"
#include "platform/encoding.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace gradung {
namespace {

using namespace std::string_literals;
using Findings = std::vector<TLineFinding>;

// The code points of UTF-8 text.
std::u32string CodePoints(const std::string& utf8) {
    std::u32string points;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = size == 1 ? lead : lead & (0x7F >> size);
        for (size_t k = 1; k < size; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        points += point;
        i += size;
    }
    return points;
}

// UTF-8 text saved as UTF-16 with its byte-order mark.
std::string Utf16(const std::string& utf8, bool bigEndian = false) {
    std::string bytes;
    const auto unit = [&](char32_t u) {
        const char low = static_cast<char>(u & 0xFF);
        const char high = static_cast<char>(u >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    unit(0xFEFF);
    for (const char32_t point : CodePoints(utf8)) {
        if (point >= 0x10000) {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            unit(point);
        }
    }
    return bytes;
}

// UTF-8 text saved as Windows-1252; it must hold only characters of that code page.
std::string Ansi(const std::string& utf8) {
    std::string bytes;
    for (const char32_t point : CodePoints(utf8)) {
        int byte = 0;
        while (byte < 256 && FromWindows1252(static_cast<unsigned char>(byte)) != point) {
            ++byte;
        }
        EXPECT_LT(byte, 256) << "U+" << std::hex << static_cast<uint32_t>(point);
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

const std::string kMark = "\xEF\xBB\xBF";
const std::string kWindowsList = "gestrig        RR\r\nprüde          RR\r\naußergewöhnlich\r\n";
const TAdjectives kWindowsEntries = {{"gestrig", "RR"}, {"prüde", "RR"}, {"außergewöhnlich", "RR"}};

struct EditorFile {
    const char* name;
    std::string bytes;
    TEncoding encoding;
    TAdjectives entries;
    Findings findings;
};

void PrintTo(const EditorFile& c, std::ostream* os) {
    *os << c.name;
}

class EditorFiles : public ListFileTest, public testing::WithParamInterface<EditorFile> {};

TEST_P(EditorFiles, GiveTheEntriesOfTheirText) {
    const EditorFile& c = GetParam();
    TAdjectives list{{"alt", "RR"}};
    Findings findings;
    const TEncoding encoding =
        ReadAdjectives(list, Write(c.bytes), [&](const TLineFinding& f) { findings.push_back(f); });
    EXPECT_EQ(encoding, c.encoding);
    EXPECT_EQ(list, c.entries);
    EXPECT_EQ(findings, c.findings);
    EXPECT_EQ(list.capacity(), list.size()) << "the first pass counts the entries of the text";
}

INSTANTIATE_TEST_SUITE_P(
    Saved, EditorFiles,
    testing::Values(
        EditorFile{"NotepadUnicode", Utf16(kWindowsList), TEncoding::UTF16LE, kWindowsEntries, {}},
        EditorFile{
            "UnicodeBigEndian", Utf16(kWindowsList, true), TEncoding::UTF16BE, kWindowsEntries, {}},
        EditorFile{"NotepadAnsi", Ansi(kWindowsList), TEncoding::Windows1252, kWindowsEntries, {}},
        // The mark no longer takes the place of the word's first character.
        EditorFile{
            "NotepadUtf8WithMark", kMark + kWindowsList, TEncoding::UTF8, kWindowsEntries, {}},
        EditorFile{
            "MarkAloneOnTheFirstLine", kMark + "\r\ngut", TEncoding::UTF8, {{"gut", "RR"}}, {}},
        // Only the first mark is one: a second is a character of the line, if trimmed away.
        EditorFile{"Utf16MarkTwice",
                   Utf16(kMark + "abcdefghijklmno"),
                   TEncoding::UTF16LE,
                   {{"abcdefghijklmn", "no"}},
                   {{1, TLineFault::WordCut, "abcdefghijklmn"}}},
        // A character beyond the basic plane is a pair of surrogates; one half alone is no text.
        EditorFile{"Utf16Surrogates",
                   Utf16("gut😀\r\n") + "\x3D\xD8x\0\r\0\n\0"s,
                   TEncoding::UTF16LE,
                   {{"gut😀", "RR"}, {"\xED\xA0\xBDx", "RR"}},
                   {{2, TLineFault::NotUtf8, "\xED\xA0\xBDx"}}},
        EditorFile{"Utf16OddByteAtTheEnd",
                   Utf16("gut\r\n") + "x",
                   TEncoding::UTF16LE,
                   {{"gut", "RR"}, {"\xFF", "RR"}},
                   {{2, TLineFault::NotUtf8, "\xFF"}}},
        // Ctrl-Z ends the text as a character: the byte 1A of another character ends nothing.
        EditorFile{"Utf16CtrlZ",
                   Utf16("gut\r\nĚ\x1A"
                         "rund"),
                   TEncoding::UTF16LE,
                   {{"gut", "RR"}, {"Ě", "RR"}},
                   {}},
        // One UTF-8 character among bytes that are no UTF-8: a UTF-8 list with a slip, whose
        // broken line is never asked.
        EditorFile{"MixedStaysUtf8",
                   "träge\r\npr\xFC"
                   "de\r\n",
                   TEncoding::UTF8,
                   {{"träge", "RR"},
                    {"pr\xFC"
                     "de",
                     "RR"}},
                   {{2, TLineFault::NotUtf8,
                     "pr\xFC"
                     "de"}}},
        EditorFile{"AnsiByteWithoutCharacter",
                   "gut\r\nab\x81"
                   "c\r\n",
                   TEncoding::Windows1252,
                   {{"gut", "RR"},
                    {"ab\xC2\x81"
                     "c",
                     "RR"}},
                   {{2, TLineFault::ControlChar,
                     "ab\xC2\x81"
                     "c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped list, saved by an editor in each of its encodings, gives the same entries, and with
// them the same questions, without a word about its lines.
TEST_F(ListFileTest, ShippedListSavedInEveryEncodingGivesTheSameEntries) {
    std::ifstream in(GRADUNG_SHIPPED_LIST, std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(shipped.empty());
    std::string windows;
    for (const char c : shipped) {
        windows += c == '\n' ? "\r\n" : std::string(1, c);
    }
    TAdjectives original;
    ReadAdjectives(original, Write(shipped, "original.txt"));
    ASSERT_EQ(original.size(),
              static_cast<size_t>(std::count(shipped.begin(), shipped.end(), '\n')));

    const std::pair<std::string, TEncoding> saved[] = {
        {kMark + windows, TEncoding::UTF8},
        {Utf16(windows), TEncoding::UTF16LE},
        {Utf16(windows, true), TEncoding::UTF16BE},
        // Saved as "UCS-2 LE/BE without BOM", as Notepad++ offers.
        {Utf16(windows).substr(2), TEncoding::UTF16LE},
        {Utf16(windows, true).substr(2), TEncoding::UTF16BE},
        {Ansi(windows), TEncoding::Windows1252},
    };
    for (const auto& [bytes, encoding] : saved) {
        TAdjectives list;
        size_t findings = 0;
        EXPECT_EQ(ReadAdjectives(list, Write(bytes), [&](const TLineFinding&) { ++findings; }),
                  encoding);
        EXPECT_TRUE(list == original) << "saved as encoding " << static_cast<int>(encoding);
        EXPECT_EQ(findings, 0u) << "saved as encoding " << static_cast<int>(encoding);
    }
}

} // namespace
} // namespace gradung
