// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/adjectives.h"
#include "list_file_test.h"
#include "list_lines.h"
#include "platform/runtime.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace gradung {

namespace {

using namespace std::string_literals;

std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

std::string Times(size_t n, const std::string& piece) {
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        text += piece;
    }
    return text;
}

TAdjectives Parse(const std::string& text) {
    TAdjectives list;
    TAdjectiveParser parser(list);
    parser.Feed(text.data(), text.size());
    parser.Finish();
    return list;
}

struct LineCase {
    std::string name;
    std::string text;
    TAdjectives entries;
};

std::string CaseName(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kEmoji = "\xF0\x9F\x98\x80"; // four bytes, one character

const LineCase kLineCases[] = {
    {"EmptyFile", "", {}},
    {"OnlyLineEnds", "\n\r\n\r\r\n\n", {}},
    {"PaddedWithCode", "gut" + Blanks(12) + "II\n", {{"gut", "II"}}},
    {"PaddingCountsCharactersNotBytes",
     "träge" + Blanks(10) + "RR\nblöd" + Blanks(11) + "RR\n",
     {{"träge", "RR"}, {"blöd", "RR"}}},
    {"BareWord", "rund", {{"rund", "RR"}}},
    {"FifteenCharactersHaveNoCode", "gut" + Blanks(12), {{"gut", "RR"}}},
    {"SixteenCharactersTakeTheLastTwoBytes", "gut" + Blanks(12) + "I", {{"gut", " I"}}},
    {"ExtraBlankBeforeCode", "gut" + Blanks(13) + "II", {{"gut", "II"}}},
    {"BlanksAfterCode", "gut" + Blanks(12) + "II  ", {{"gut", "  "}}},
    {"CodeWithoutPadding", "gut II", {{"gut II", "RR"}}},
    {"TabInsteadOfPadding", "gut\tII", {{"gut\tII", "RR"}}},
    {"LongWordIsCut", "unverhältnismäßig", {{"unverhältnismäß", "ig"}}},
    {"OnlyBlanks", "    \n\t\t\n" + Blanks(20), {{"", "RR"}, {"", "RR"}, {"", "  "}}},
    // The mark is no part of the first line, so a word of 15 characters keeps all of them.
    {"ByteOrderMarkIsNoCharacter",
     "\xEF\xBB\xBF"
     "abcdefghijklmno\n",
     {{"abcdefghijklmno", "RR"}}},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF\r\ngut", {{"gut", "RR"}}},
    // Anywhere else U+FEFF is a character, trimmed like the blanks.
    {"ByteOrderMarkLaterCounts",
     "gut\n\xEF\xBB\xBF"
     "abcdefghijklmno",
     {{"gut", "RR"}, {"abcdefghijklmn", "no"}}},
    {"AllLineEndsAlike", "a\nb\r\nc\rd", {{"a", "RR"}, {"b", "RR"}, {"c", "RR"}, {"d", "RR"}}},
    {"EmptyLinesBetween", "a\r\n\r\nb\n\rc\n\n", {{"a", "RR"}, {"b", "RR"}, {"c", "RR"}}},
    {"CtrlZEndsTheFile", "a\ngut\x1Aschnell\nrund", {{"a", "RR"}, {"gut", "RR"}}},
    {"CtrlZAtTheStart", "\x1Agut\n", {}},
    {"CodesAreCaseSensitive", "gut" + Blanks(12) + "rr", {{"gut", "rr"}}},
    {"RepeatsAndOddCodesStay",
     "gut" + Blanks(12) + "XY\ngut" + Blanks(12) + "XY",
     {{"gut", "XY"}, {"gut", "XY"}}},
    {"FifteenUmlautsHaveNoCode", Times(15, "ä"), {{Times(15, "ä"), "RR"}}},
    {"SixteenUmlautsTakeTheLastUmlautAsCode", Times(16, "ä"), {{Times(15, "ä"), "ä"}}},
    {"FourByteCharacters", Times(16, kEmoji), {{Times(15, kEmoji), "\x98\x80"}}},
    {"FourByteCharactersThenCode",
     Times(15, kEmoji) + "x" + Blanks(3) + "UU",
     {{Times(15, kEmoji), "UU"}}},
    {"StrayBytesCountAsCharacters", Times(16, "\xC3"), {{Times(15, "\xC3"), "\xC3\xC3"}}},
    {"StrayBytesFifteen", Times(15, "\xC3"), {{Times(15, "\xC3"), "RR"}}},
    {"NulInsideALine", "gu\0t"s + Blanks(11) + "II", {{"gu\0t"s, "II"}}},
    {"VeryLongLine",
     std::string(100000, 'x') + "UR\nrund",
     {{std::string(15, 'x'), "UR"}, {"rund", "RR"}}},
};

class ParserTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParserTest, ReadsLinesIntoEntries) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().entries);
}

// The file arrives in blocks, so a split anywhere, inside a character, inside CR LF or inside the
// first bytes of a line, must give the same entries.
TEST_P(ParserTest, PiecesGiveTheSameEntries) {
    const std::string& text = GetParam().text;
    for (size_t split = 0; split <= text.size(); ++split) {
        if (split > 200 && split + 200 < text.size()) {
            continue; // the middle of a long line holds nothing a split could disturb
        }
        TAdjectives list;
        TAdjectiveParser parser(list);
        parser.Feed(text.data(), split);
        parser.Feed(text.data() + split, text.size() - split);
        parser.Finish();
        ASSERT_EQ(list, GetParam().entries) << "split at byte " << split;
    }
    TAdjectives list;
    TAdjectiveParser parser(list);
    for (const char& byte : text) {
        parser.Feed(&byte, 1);
    }
    parser.Finish();
    EXPECT_EQ(list, GetParam().entries) << "byte by byte";
}

INSTANTIATE_TEST_SUITE_P(Lines, ParserTest, testing::ValuesIn(kLineCases), CaseName);

TEST(Parser, StopsTakingBytesAfterCtrlZ) {
    TAdjectives list;
    TAdjectiveParser parser(list);
    EXPECT_TRUE(parser.Feed("gut\n", 4));
    EXPECT_FALSE(parser.Feed("rund\x1A", 5));
    EXPECT_FALSE(parser.Feed("schnell\n", 8));
    parser.Finish();
    EXPECT_EQ(list, (TAdjectives{{"gut", "RR"}, {"rund", "RR"}}));
}

// Why a file cannot be read: the run time's message, which the standard error box shows at start,
// and the German reason that the box after opening a list gives.
struct Failure {
    std::string message;
    std::string reason;

    bool operator==(const Failure&) const = default;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << '"' << f.message << "\" / \"" << f.reason << '"';
}

class ReadAdjectivesTest : public ListFileTest {
protected:
    // What the EInOutError that reading file raises says; the list must be left empty.
    Failure FailureOf(const std::filesystem::path& file) {
        TAdjectives list{{"alt", "RR"}};
        try {
            ReadAdjectives(list, file);
        } catch (const EInOutError& e) {
            EXPECT_TRUE(list.empty());
            const std::string told = ReadFailureText(file, e);
            const std::string start =
                "Die Wortliste " + PathText(file) + " kann nicht gelesen werden: ";
            EXPECT_TRUE(told.starts_with(start) && told.ends_with('.')) << told;
            return {e.what(), told.substr(start.size(), told.size() - start.size() - 1)};
        }
        return {"no error", ""};
    }
};

TEST_F(ReadAdjectivesTest, ReplacesTheListWithTheFilesEntries) {
    TAdjectives list{{"alt", "RR"}};
    ReadAdjectives(list, Write("gut" + Blanks(12) + "II\r\nrund\r\n\r\nnass" + Blanks(11) + "UR"));
    EXPECT_EQ(list, (TAdjectives{{"gut", "II"}, {"rund", "RR"}, {"nass", "UR"}}));
}

TEST_F(ReadAdjectivesTest, ReadsAFileOfManyBlocks) {
    std::string text;
    const int lines = 30000; // about 600 KiB, so line ends fall on block boundaries
    for (int i = 0; i < lines; ++i) {
        const std::string word = "w" + std::to_string(i);
        text += test::ListLine(word, i % 2 ? "UU" : "RR") + "\r\n";
    }
    TAdjectives list;
    ReadAdjectives(list, Write(text));
    ASSERT_EQ(list.size(), size_t(lines));
    for (int i = 0; i < lines; ++i) {
        ASSERT_EQ(list[size_t(i)], (TAdjective{"w" + std::to_string(i), i % 2 ? "UU" : "RR"}));
    }
}

TEST_F(ReadAdjectivesTest, ReadsAdjektiveTxtFromTheCurrentDirectory) {
    Write("schnell\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    TAdjectives list;
    ReadAdjectives(list);
    std::filesystem::current_path(previous);
    EXPECT_EQ(list, (TAdjectives{{"schnell", "RR"}}));
}

TEST_F(ReadAdjectivesTest, MissingFileIsNotFound) {
    EXPECT_EQ(FailureOf(dir_ / "adjektive.txt"),
              (Failure{"File not found", "die Datei wurde nicht gefunden"}));
}

TEST_F(ReadAdjectivesTest, DirectoryCannotBeOpenedForReading) {
    std::filesystem::create_directory(dir_ / "adjektive.txt");
    EXPECT_EQ(FailureOf(dir_ / "adjektive.txt"),
              (Failure{"Access denied", "der Zugriff wurde verweigert"}));
}

#ifndef _WIN32
// Neither may keep the start waiting or pass for an empty list: a FIFO without a writer would
// block a plain open, and a dangling link is as missing as the file it names.
TEST_F(ReadAdjectivesTest, FifoIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo((dir_ / "adjektive.txt").c_str(), 0600), 0);
    EXPECT_EQ(FailureOf(dir_ / "adjektive.txt"),
              (Failure{"Not a regular file", "sie ist keine gewöhnliche Datei"}));
}

TEST_F(ReadAdjectivesTest, DanglingLinkIsFileNotFound) {
    std::filesystem::create_symlink(dir_ / "gone.txt", dir_ / "adjektive.txt");
    EXPECT_EQ(FailureOf(dir_ / "adjektive.txt"),
              (Failure{"File not found", "die Datei wurde nicht gefunden"}));
}

// Root may read any file, so as root the check runs in a child that gives up its rights first.
TEST_F(ReadAdjectivesTest, UnreadableFileIsAccessDenied) {
    const auto file = Write("gut\n");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                std::exit(2);
            }
            std::exit(FailureOf(file) == Failure{"Access denied", "der Zugriff wurde verweigert"}
                          ? 0
                          : 1);
        },
        testing::ExitedWithCode(0), "");
}
#else
// Windows takes the right to read away through a file's access list, which wine does not enforce;
// a file that is held open without sharing is refused for reading in the same way.
TEST_F(ReadAdjectivesTest, FileLockedByAnotherOpenIsAccessDenied) {
    const auto file = Write("gut\n");
    const HANDLE lock = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FailureOf(file), (Failure{"Access denied", "der Zugriff wurde verweigert"}));
    CloseHandle(lock);
}
#endif

// A list whose entries would not fit the memory a list may take is refused before it is read,
// with its size and the memory it would need, and leaves the list empty; one entry less is read.
TEST_F(ReadAdjectivesTest, ListTooLargeForTheMemoryIsRefusedBeforeItIsRead) {
    const auto file = Write(Times(1234, "a\n"));
    TAdjectives list{{"alt", "RR"}};
    try {
        ReadAdjectives(list, file, {}, 1233 * kMostBytesPerEntry);
        ADD_FAILURE() << "read";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Wortliste " + PathText(file) +
                      " ist mit 2,5 kB zu groß: ihre 1.234 Zeilen bräuchten bis zu 177,7 kB "
                      "Arbeitsspeicher, eine Liste darf auf diesem Computer höchstens 177,6 kB "
                      "belegen.");
        EXPECT_EQ(ReadFailureText(file, e), e.what()) << "the box after opening says the same";
    }
    EXPECT_TRUE(list.empty());
    EXPECT_LT(list.capacity(), 1234u) << "nothing was reserved";

    ReadAdjectives(list, file, {}, 1234 * kMostBytesPerEntry);
    EXPECT_EQ(list.size(), 1234u);
}

TEST_F(ReadAdjectivesTest, PathThroughAFileIsNotFound) {
    Write("gut\n", "datei");
    EXPECT_EQ(FailureOf(dir_ / "datei" / "adjektive.txt"),
              (Failure{"Path not found", "der Ordner wurde nicht gefunden"}));
}

TEST_F(ReadAdjectivesTest, FailingReadIsADiskReadError) {
    // Reading a process's own memory at offset 0 fails with an I/O error on Linux.
    if (!std::filesystem::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem here";
    }
    EXPECT_EQ(FailureOf("/proc/self/mem"),
              (Failure{"Disk read error", "beim Lesen ist ein Fehler aufgetreten"}));
}

} // namespace
} // namespace gradung
