// What the loader finds wrong with a list's lines, how that is worded for the user, and where the
// list is looked for.
#include "list/adjectives.h"
#include "list_file_test.h"
#include "list_lines.h"
#include "list_model.h"
#include "platform/runtime.h"
#include "rules/classify.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace gradung {

void PrintTo(const TLineFinding& f, std::ostream* os) {
    *os << "{line " << f.Line << ", fault " << static_cast<int>(f.Fault)
        << (f.NeverAsked ? ", never asked" : ", asked") << ", \"" << f.Text << "\"}";
}

namespace {

using namespace std::string_literals;
using Findings = std::vector<TLineFinding>;
using enum TLineFault;

using test::ListLine;

// The entries and findings of text, fed in pieces of the given size (0: all at once).
std::pair<TAdjectives, Findings> Parse(const std::string& text, size_t piece = 0) {
    TAdjectives list;
    Findings findings;
    TAdjectiveParser parser(list, [&](const TLineFinding& f) { findings.push_back(f); });
    const size_t step = piece == 0 ? std::max<size_t>(text.size(), 1) : piece;
    for (size_t at = 0; at < text.size(); at += step) {
        parser.Feed(text.data() + at, std::min(step, text.size() - at));
    }
    parser.Finish();
    return {list, findings};
}

// The UTF-16 (little-endian, with its mark) form of ASCII text, as Windows editors save it.
std::string Utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += {c, '\0'};
    }
    return bytes;
}

struct CheckCase {
    const char* name;
    std::string text;
    Findings findings;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

const CheckCase kCheckCases[] = {
    {"CorrectLinesHaveNone",
     ListLine("gut", "II") + "\n" + ListLine("träge", "RR") + "\r\nrund\n\n" +
         ListLine("tot", "NN") + "\n" + ListLine("optimal", "nR") + "\n" +
         ListLine("außergewöhnlich", "RR") + "\nunterschiedlich   RR\n" + "unterschiedlich\n" +
         ListLine("gut", "") + "\n" + ListLine("gut", " II") + "\n" + ListLine("blöd", "Nx"),
     {}},
    {"UnknownCodesAreNeverAsked",
     ListLine("gut", "rr") + "\n" + ListLine("gut", "II  ") + "\n" + ListLine("gut", "I") + "\n" +
         "unverhältnismäßig",
     {{1, UnknownCode, true, "rr"},
      {2, UnknownCode, true, "  "},
      {3, UnknownCode, true, " I"},
      {4, UnknownCode, true, "ig"}}},
    {"EmptyWordsAreNeverAsked",
     "   \n\t\t\n" + std::string(20, ' ') + "\n" + ListLine("", "RR"),
     {{1, EmptyWord, true, ""},
      {2, EmptyWord, true, ""},
      {3, EmptyWord, true, ""},
      {4, EmptyWord, true, ""}}},
    {"CodeInTheWordIsAskedAsPartOfIt",
     "schnell RR\ngut\tII\nhoch  II\n" + ListLine("tot NN", "NN") + "\nsehr gut\nzu XY",
     {{1, CodeInWord, false, "schnell RR"},
      {2, CodeInWord, false, "gut\tII"},
      {3, CodeInWord, false, "hoch  II"},
      {4, CodeInWord, false, "tot NN"}}},
    {"WordRunningOnPastTheFieldIsCut",
     "unverhältnismäßig  RR\nabcdefghijklmnRR\n\xEF\xBB\xBF"
     "außergewöhnlichRR",
     {{1, WordCut, false, "unverhältnismäß"},
      {2, WordCut, false, "abcdefghijklmnR"},
      {3, WordCut, false, "außergewöhnlic"}}},
    {"Latin1WordsAreAskedButCannotBeAnswered",
     "tr\xE4ge          RR\nschnell\n\xFC"
     "bel",
     {{1, NotUtf8, false, "tr\xE4ge"},
      {3, NotUtf8, false,
       "\xFC"
       "bel"}}},
    // Every second byte a NUL: the CR and the LF of each line end come apart, with a NUL between.
    {"Utf16",
     Utf16(ListLine("gut", "II") + "\r\nrund"),
     {{1, NotUtf8, true, "\xFF\xFEg\0u\0t"s},
      {2, NotUtf8, true, ""},
      {3, NotUtf8, false, "r\0u\0n\0d"s}}},
    {"LoneNul", "gut\n\0\n"s, {{2, NotUtf8, true, ""}}},
    {"CountsLinesAsAnEditorDoes",
     "a\r\n" + ListLine("b", "xx") + "\n\n" + ListLine("c", "xx") + "\r" + ListLine("d", "xx") +
         "\n\r" + ListLine("e", "xx") + "\r\n\r\n" + ListLine("f", "xx"),
     {{2, UnknownCode, true, "xx"},
      {4, UnknownCode, true, "xx"},
      {5, UnknownCode, true, "xx"},
      {7, UnknownCode, true, "xx"},
      {9, UnknownCode, true, "xx"}}},
    {"NothingAfterCtrlZ",
     ListLine("a", "xx") + "\n\x1A" + ListLine("b", "xx"),
     {{1, UnknownCode, true, "xx"}}},
};

class ListCheck : public testing::TestWithParam<CheckCase> {};

// In pieces of every size up to 7 bytes (splitting CR LF, characters and the word field) the
// findings and their line numbers stay the same, and the checks leave the entries as the format
// gives them.
TEST_P(ListCheck, FindsEachFaultWithItsLine) {
    const std::string& text = GetParam().text;
    const TAdjectives plain = ExpectedEntries(text);
    for (size_t piece = 0; piece <= 7; ++piece) {
        const auto [entries, findings] = Parse(text, piece);
        EXPECT_EQ(findings, GetParam().findings) << "pieces of " << piece;
        EXPECT_TRUE(entries == plain) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ListCheck, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ReadWithFindings = ListFileTest;

// The file is read in blocks of 64 KiB: line numbers must run on across them.
TEST_F(ReadWithFindings, NumbersLinesAcrossTheFilesBlocks) {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += ListLine("schnell", "RR") + (i % 2 ? "\r\n" : "\n");
    }
    text += "\r\n" + ListLine("gut", "rr") + "\n";
    TAdjectives list;
    Findings findings;
    ReadAdjectives(list, Write(text), [&](const TLineFinding& f) { findings.push_back(f); });
    EXPECT_EQ(list.size(), 20001u);
    EXPECT_EQ(findings, (Findings{{20002, UnknownCode, true, "rr"}}));
}

// The list's own table of codes must agree with the rules: a code is known exactly when some
// category takes an entry with it.
TEST(ClassCode, IsKnownExactlyWhenSomeCategoryTakesIt) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const TAdjective entry{"schnell",
                                   {static_cast<char>(first), static_cast<char>(second)}};
            int32_t kind = 0;
            std::string ending;
            const bool fits = FittingCategory(entry, false, kind, ending) >= 0;
            ASSERT_EQ(IsClassCode(entry.Code), fits) << "code " << first << " " << second;
        }
    }
}

struct ReportCase {
    const char* name;
    Findings findings;
    std::string message;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ListReport : public testing::TestWithParam<ReportCase> {};

TEST_P(ListReport, TellsWhatIsNotAskedAndWhatLooksWrong) {
    TListReport report;
    for (const TLineFinding& finding : GetParam().findings) {
        report.Add(finding);
    }
    EXPECT_EQ(report.Message("adjektive.txt"), GetParam().message);
}

const TLineFinding kUnknown{4, UnknownCode, true, "rr"};
const TLineFinding kEmpty{2, EmptyWord, true, ""};
const TLineFinding kForeign{9, NotUtf8, true, ""};
const TLineFinding kCodeInWord{6, CodeInWord, false, "schnell RR"};
const TLineFinding kCut{7, WordCut, false, "unverhältnismäß"};
const TLineFinding kLatin1{3, NotUtf8, false, "tr\xE4ge"};

INSTANTIATE_TEST_SUITE_P(
    Findings, ListReport,
    testing::Values(
        ReportCase{"None", {}, ""},
        ReportCase{"OneNotAsked",
                   {kUnknown},
                   "Eine Zeile von adjektive.txt wird nicht abgefragt: Zeile 4 (unbekannter Code "
                   "„rr“)."},
        ReportCase{"TwoNotAsked",
                   {kEmpty, kForeign},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (kein Wort) und "
                   "Zeile 9 (kein UTF-8)."},
        ReportCase{"ThreeNotAsked",
                   {kEmpty, kUnknown, kForeign},
                   "3 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (kein Wort), "
                   "Zeile 4 (unbekannter Code „rr“) und eine weitere."},
        ReportCase{"BothKinds",
                   {kEmpty, kUnknown, kForeign, kUnknown, kUnknown, kCodeInWord, kCut},
                   "5 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (kein Wort), "
                   "Zeile 4 (unbekannter Code „rr“) und 3 weitere.\n"
                   "2 Zeilen sehen fehlerhaft aus, werden aber abgefragt: Zeile 6 (Code im Wort: "
                   "„schnell RR“) und Zeile 7 (Wort abgeschnitten: „unverhältnismäß“)."},
        ReportCase{"OnlyAsked",
                   {kLatin1, kCodeInWord, kCut, kCut},
                   "4 Zeilen von adjektive.txt sehen fehlerhaft aus, werden aber abgefragt: "
                   "Zeile 3 (kein UTF-8), Zeile 6 (Code im Wort: „schnell RR“) und 2 weitere."},
        ReportCase{
            "OneAsked",
            {kCodeInWord},
            "Eine Zeile von adjektive.txt sieht fehlerhaft aus, wird aber abgefragt: Zeile 6 "
            "(Code im Wort: „schnell RR“)."},
        // Blanks of a code, control characters and broken bytes must be seen, not guessed.
        ReportCase{"InvisibleCharactersShown",
                   {{1, UnknownCode, true, "  "},
                    {2, UnknownCode, true, "\t\x7F"},
                    {4, CodeInWord, false, "gut\tII"}},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 1 (unbekannter Code "
                   "„␣␣“) und Zeile 2 (unbekannter Code „⇥�“).\n"
                   "Eine Zeile sieht fehlerhaft aus, wird aber abgefragt: Zeile 4 (Code im Wort: "
                   "„gut⇥II“)."},
        ReportCase{"BrokenBytesShown",
                   {{3, UnknownCode, true, "\x82\xAC"}},
                   "Eine Zeile von adjektive.txt wird nicht abgefragt: Zeile 3 (unbekannter Code "
                   "„��“)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Started in a folder of its own, "hier", with the installation's folder, "installiert", beside it.
class FindList : public ListFileTest {
protected:
    void SetUp() override {
        ListFileTest::SetUp();
        std::filesystem::create_directory(dir_ / "hier");
        std::filesystem::create_directory(Shipped());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_ / "hier");
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        ListFileTest::TearDown();
    }
    std::filesystem::path Shipped() const { return dir_ / "installiert"; }

    // The message of the error that looking for the list in shipped raises.
    std::string NotFound(const std::filesystem::path& shipped) {
        try {
            const auto found = FindAdjectives(shipped);
            return "found " + found.string();
        } catch (const EInOutError& e) {
            return e.what();
        }
    }

    std::filesystem::path previous_;
};

TEST_F(FindList, OwnListComesFirst) {
    Write("gut\n", "hier/adjektive.txt");
    Write("rund\n", "installiert/adjektive.txt");
    EXPECT_EQ(FindAdjectives(Shipped()), "adjektive.txt");
}

TEST_F(FindList, ShippedListWhereTheFolderHasNone) {
    Write("rund\n", "installiert/adjektive.txt");
    const auto found = FindAdjectives(Shipped());
    EXPECT_EQ(found, Shipped() / "adjektive.txt");
    TAdjectives list;
    ReadAdjectives(list, found);
    EXPECT_EQ(list, (TAdjectives{{"rund", "RR"}}));
}

// A list that is there but cannot be read is the user's: reading it reports why, as it always did.
TEST_F(FindList, UnreadableOwnListIsNotReplaced) {
    Write("rund\n", "installiert/adjektive.txt");
    std::filesystem::create_directory("adjektive.txt");
    EXPECT_EQ(FindAdjectives(Shipped()), "adjektive.txt");
#ifndef _WIN32
    std::filesystem::remove("adjektive.txt");
    std::filesystem::create_symlink("nirgends.txt", "adjektive.txt");
    EXPECT_EQ(FindAdjectives(Shipped()), "adjektive.txt");
#endif
}

TEST_F(FindList, NowhereNamesTheFileAndBothFolders) {
    const std::string here = PathText(std::filesystem::current_path());
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder in " + here +
                                       " noch in " + PathText(Shipped()) + " gefunden.");
    // Started in the installation's folder itself, the folder is named once.
    EXPECT_EQ(NotFound(std::filesystem::current_path()),
              "Die Wortliste adjektive.txt wurde in " + here + " nicht gefunden.");
}

} // namespace
} // namespace gradung
