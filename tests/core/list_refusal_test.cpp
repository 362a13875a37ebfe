// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's reading of a list refuses: a file that is no text, however it is named, and a
// list of more lines than any learner writes; and which lines of a list it takes it never asks.
// Every real list, in each encoding and line end an editor saves, must pass.
#include "list/adjectives.h"
#include "list_file_test.h"
#include "list_lines.h"
#include "platform/runtime.h"
#include "quiz/quiz.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace gradung {
namespace {

using namespace std::string_literals;
using test::ListLine;

// ASCII and Latin-1 text (given as UTF-8 of characters below U+0100) as UTF-16 code units.
std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (size_t i = 0; i < text.size(); ++i) {
        auto unit = static_cast<unsigned char>(text[i]);
        if (unit >= 0xC0) { // a two-byte sequence of a Latin-1 letter
            unit = static_cast<unsigned char>(((unit & 0x1F) << 6) | (text[++i] & 0x3F));
        }
        bytes += bigEndian ? std::string{'\0', static_cast<char>(unit)}
                           : std::string{static_cast<char>(unit), '\0'};
    }
    return bytes;
}

const std::string kList = ListLine("gut", "II") + "\r\nschnell\r\n" + ListLine("prüde", "RR") +
                          "\r\nrund\t\t\r\n" + ListLine("tot", "NN") + "\r\n";

// The first bytes of files of other formats, as they begin.
const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0"s;
const std::string kExe = "MZ\x90\0\x03\0\0\0\x04\0\0\0\xFF\xFF\0\0\xB8\0\0\0\0\0\0\0@"s +
                         std::string(36, '\0') + "\x0E\x1F\xBA\x0E\0\xB4\t\xCD!"s +
                         "This program cannot be run in DOS mode.\r\r\n$" + std::string(7, '\0');

std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>((i * 167 + 13) % 256);
    }
    return bytes;
}

struct FileCase {
    const char* name;
    std::string bytes;
    const char* what; // what the file is instead of text; nullptr for a list
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class TextOrNot : public ListFileTest, public testing::WithParamInterface<FileCase> {};

// A list is read with its words; anything else is refused with what it is, the list left empty.
TEST_P(TextOrNot, ListsAreReadAndOtherFilesRefused) {
    const FileCase& c = GetParam();
    TAdjectives list{{"alt", "UU"}};
    const TListReport report = ReadReportedAdjectives(list, Write(c.bytes));
    if (c.what == nullptr) {
        EXPECT_TRUE(report.AnyAskable()) << report.Message("adjektive.txt");
        EXPECT_GT(AskableEntries(list), 0u);
        return;
    }
    EXPECT_FALSE(report.AnyAskable());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(report.Message("adjektive.txt", true),
              "Die Wortliste adjektive.txt ist keine Textdatei" + std::string(c.what) +
                  ". Eine Wortliste ist eine Textdatei mit einem Adjektiv je Zeile.");
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextOrNot,
    testing::Values(
        FileCase{"Utf8", kList, nullptr}, FileCase{"Utf8WithMark", "\xEF\xBB\xBF" + kList, nullptr},
        FileCase{"Utf16LittleEndian", Utf16(kList, false, true), nullptr},
        FileCase{"Utf16BigEndian", Utf16(kList, true, true), nullptr},
        FileCase{"Utf16LittleEndianWithoutMark", Utf16(kList, false, false), nullptr},
        FileCase{"Utf16BigEndianWithoutMark", Utf16(kList, true, false), nullptr},
        FileCase{"Ansi",
                 "pr\xFC"
                 "de\r\nsch\xF6n\x1A",
                 nullptr},
        FileCase{"LineFeedsAndFormFeed", "gut            II\n\fschnell\n\v\nrund", nullptr},
        // A few damaged lines make no binary file: the list's check names them.
        FileCase{"StrayControlCharacters",
                 "sch\0nell\n\0\n\x01\n\x1B[0m\nrund\n\0\0\n"s + std::string(100, 'x'), nullptr},
        // Two letters a word could begin with, with nothing binary after them.
        FileCase{"BeginsLikeAProgram", "MZ-fähig\nschnell\n", nullptr},
        FileCase{"Png", kPng, ", sondern ein PNG-Bild"},
        FileCase{"Jpeg", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, ", sondern ein JPEG-Bild"},
        FileCase{"Rtf", "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}\\f0 gut\\par\nschnell}",
                 ", sondern ein RTF-Dokument"},
        FileCase{"Pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", ", sondern ein PDF-Dokument"},
        FileCase{"WordDocument", "PK\x03\x04\x14\0\x06\0"s,
                 ", sondern ein ZIP-Archiv, etwa ein Word- oder LibreOffice-Dokument"},
        FileCase{"OldWordDocument", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(24, '\0'),
                 ", sondern ein Word- oder Excel-Dokument im alten Format"},
        FileCase{"LinuxProgram",
                 "\x7F"
                 "ELF\x02\x01\x01\0"s,
                 ", sondern ein Programm"},
        FileCase{"WindowsProgram", kExe, ", sondern ein Programm"},
        FileCase{"BinaryData", Binary(), ": Sie enthält Nullbytes wie kein Text"},
        FileCase{"BinaryWithoutNul", std::string(40, '\x01') + "gut\n",
                 ": Sie enthält Steuerzeichen wie kein Text"},
        // Not an encoding of Windows' editors, and not taken for UTF-16.
        FileCase{"Utf32", "g\0\0\0u\0\0\0t\0\0\0\n\0\0\0r\0\0\0u\0\0\0n\0\0\0d\0\0\0\n\0\0\0"s,
                 ": Sie enthält Nullbytes wie kein Text"}),
    [](const auto& info) { return std::string(info.param.name); });

using ListLength = ListFileTest;

// A million lines are read; one more is refused before a single entry is taken.
TEST_F(ListLength, AMillionLinesAtMost) {
    std::string lines;
    for (uint64_t i = 0; i < kMostListEntries; ++i) {
        lines += "a\n";
    }
    TAdjectives list;
    ReadReportedAdjectives(list, Write(lines));
    EXPECT_EQ(list.size(), kMostListEntries);

    const auto file = Write(lines + "\n\nb");
    try {
        ReadReportedAdjectives(list, file);
        FAIL() << "read " << list.size() << " entries";
    } catch (const EInOutError& error) {
        EXPECT_EQ(ReadFailureText(file, error),
                  "Die Wortliste " + PathText(file) +
                      " ist zu lang: Sie hat mehr als 1.000.000 Zeilen; eine Wortliste darf "
                      "höchstens 1.000.000 Wörter haben.");
    }
    EXPECT_TRUE(list.empty());
}

using NeverAsked = ListFileTest;

// The window's list keeps every line's entry, so that its counts are those of the file, but asks
// none of a line with a finding: neither a word cut at the field's end nor one that code II does
// not know, however right they look.
TEST_F(NeverAsked, LinesWithAFindingLoseTheirCode) {
    TAdjectives list;
    const TListReport report = ReadReportedAdjectives(
        list,
        Write("unwahrscheinlich   RR\n" + ListLine("gerne", "II") + "\n" + ListLine("Viel", "II") +
              "\nschnell RR\ngru\u0308n" + std::string(10, ' ') + "UR\n"));
    EXPECT_EQ(list, (TAdjectives{{"unwahrscheinlic", ""},
                                 {"gerne", "II"},
                                 {"Viel", ""},
                                 {"schnell RR", ""},
                                 {"grün          U", ""}}));
    EXPECT_EQ(AskableEntries(list), 1u);
    EXPECT_EQ(report.Message("adjektive.txt", true),
              "Die Wortliste adjektive.txt ist geladen: 1 Wort.\n4 Zeilen werden nicht abgefragt: "
              "Zeile 1 (Wort abgeschnitten: „unwahrscheinlic“), Zeile 3 (unbekanntes "
              "unregelmäßiges Adjektiv „Viel“) und 2 weitere.");

    std::vector<bool> asked(list.size(), false);
    asked[1] = true; // gerne
    EXPECT_FALSE(AnyQuestionLeft(list, asked, false, false, false));
}

} // namespace
} // namespace gradung
