// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace gradung {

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

// The UTF-16 (little-endian) form of ASCII text without the mark that would have it converted.
std::string Utf16(const std::string& ascii) {
    std::string bytes;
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
         ListLine("gut", "") + "\n" + ListLine("gut", " II") + "\n" + ListLine("blöd", "Nx") +
         "\n" + ListLine("rot", "UR") + "\n" + ListLine("nass", "RU"),
     {}},
    {"UnknownCodesAreNeverAsked",
     ListLine("gut", "rr") + "\n" + ListLine("gut", "II  ") + "\n" + ListLine("gut", "I") + "\n" +
         "unverhältnismäßig\n" + ListLine("nass", "ru"),
     {{1, UnknownCode, "rr"},
      {2, UnknownCode, "  "},
      {3, UnknownCode, " I"},
      {4, UnknownCode, "ig"},
      {5, UnknownCode, "ru"}}},
    {"EmptyWordsAreNeverAsked",
     "   \n\t\t\n" + std::string(20, ' ') + "\n" + ListLine("", "RR"),
     {{1, EmptyWord, ""}, {2, EmptyWord, ""}, {3, EmptyWord, ""}, {4, EmptyWord, ""}}},
    {"CodeInTheWord",
     "schnell RR\ngut\tII\nhoch  II\n" + ListLine("tot NN", "NN") + "\nsehr gut\nzu XY",
     {{1, CodeInWord, "schnell RR"},
      {2, CodeInWord, "gut\tII"},
      {3, CodeInWord, "hoch  II"},
      {4, CodeInWord, "tot NN"}}},
    // A word longer than the field, or a line whose filling an editor counted with the combining
    // mark of its umlaut as a character of its own, which the composed line has one fewer of.
    {"WordRunningOnPastTheFieldIsCut",
     "unverhältnismäßig  RR\nabcdefghijklmnRR\n\xEF\xBB\xBF"
     "außergewöhnlichRR\nunwahrscheinlich   RR\ngru\u0308n" +
         std::string(10, ' ') + "UR",
     {{1, WordCut, "unverhältnismäß"},
      {2, WordCut, "abcdefghijklmnR"},
      {3, WordCut, "außergewöhnlic"},
      {4, WordCut, "unwahrscheinlic"},
      {5, WordCut, "grün          U"}}},
    // Bytes that are no UTF-8 in text that is (the loader converts a file of them alone).
    {"WordsThatAreNoUtf8AreNeverAsked",
     "tr\xE4ge          RR\nschnell\n\xFC"
     "bel\n",
     {{1, NotUtf8, "tr\xE4ge"},
      {3, NotUtf8,
       "\xFC"
       "bel"}}},
    // A NUL is named as what it is: inside the word it makes one that cannot be typed, in the
    // filling it is trimmed away like a blank.
    {"NulBytes",
     "gut\n\0\nsch\0nell\n"s + ListLine("gut\0"s, "RR") + "\nr\xC3\xBC\0d\n"s,
     {{2, EmptyWord, ""}, {3, NulChar, "sch\0nell"s}, {5, NulChar, "r\xC3\xBC\0d"s}}},
    // UTF-16 without its mark reaches the parser as it stands only where its first bytes do not
    // tell it (TEncodingGuess): a NUL in every word, the code cut in the middle of a character.
    {"Utf16WithoutMark",
     Utf16(ListLine("gut", "II") + "\r\nrund"),
     {{1, UnknownCode, "I\0"s}, {2, EmptyWord, ""}, {3, NulChar, "r\0u\0n\0d"s}}},
    // Code II takes its forms from a table; a word it does not know would be asked for "?".
    {"IrregularWordsTheTableDoesNotKnow",
     ListLine("gerne", "II") + "\n" + ListLine("Viel", "II") + "\n" + ListLine("schnell", "II"),
     {{2, UnknownIrregular, "Viel"}, {3, UnknownIrregular, "schnell"}}},
    // A tab or another control character inside the word would show as a gap or as nothing.
    {"ControlCharactersAreNeverAsked",
     "sehr\tgut\nsch\x01nell\n" + ListLine("sch\x7Fnell", "RR") + "\nsch\xC2\x85nell\n" +
         ListLine("\tgut\x7F", "RR"),
     {{1, ControlChar, "sehr\tgut"},
      {2, ControlChar, "sch\x01nell"},
      {3, ControlChar, "sch\x7Fnell"},
      {4, ControlChar, "sch\xC2\x85nell"}}},
    // A blank other than the ASCII one, or a character that shows as nothing, makes a word that
    // only looks like the one the learner types. At either end, those of the trim set go quietly.
    {"InvisibleCharactersAreNeverAsked",
     "schnel\u00ADl\n" + ListLine("dunkel\u2009", "RR") + "\n\u202Fgut\nhell\u00A0\n" +
         "gro\u200Dß\n\u3000neu\nneu\u200B\n\u00A0rund\uFEFF\nrund\uFE0F\nfrei\U000E0041",
     {{1, Invisible, "schnel\u00ADl"},
      {2, Invisible, "dunkel\u2009"},
      {3, Invisible, "\u202Fgut"},
      {5, Invisible, "gro\u200Dß"},
      {6, Invisible, "\u3000neu"},
      {7, Invisible, "neu\u200B"},
      {9, Invisible, "rund\uFE0F"},
      {10, Invisible, "frei\U000E0041"}}},
    // Written with combining marks, as some editors save umlauts, the words are the same and so
    // are their fields; the pieces split them between letter and mark too.
    {"CombiningMarksAreComposed",
     "mu\u0308de           RR\nau\u00DFergewo\u0308hnlichRR\nu\u0308bel\nrose\u0301           "
     "NN",
     {}},
    {"CountsLinesAsAnEditorDoes",
     "a\r\n" + ListLine("b", "xx") + "\n\n" + ListLine("c", "xx") + "\r" + ListLine("d", "xx") +
         "\n\r" + ListLine("e", "xx") + "\r\n\r\n" + ListLine("f", "xx"),
     {{2, UnknownCode, "xx"},
      {4, UnknownCode, "xx"},
      {5, UnknownCode, "xx"},
      {7, UnknownCode, "xx"},
      {9, UnknownCode, "xx"}}},
    {"NothingAfterCtrlZ",
     ListLine("a", "xx") + "\n\x1A" + ListLine("b", "xx"),
     {{1, UnknownCode, "xx"}}},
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
    EXPECT_EQ(findings, (Findings{{20002, UnknownCode, "rr"}}));
}

struct AskableCase {
    std::string word;
    bool askable;
};

void PrintTo(const AskableCase& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class AskableWord : public testing::TestWithParam<AskableCase> {};

TEST_P(AskableWord, IsUtf8TextWithoutControlCharacters) {
    EXPECT_EQ(IsAskableWord(GetParam().word), GetParam().askable);
}

INSTANTIATE_TEST_SUITE_P(
    Words, AskableWord,
    testing::Values(AskableCase{"schnell", true}, AskableCase{"sehr gut", true},
                    AskableCase{"süß", true}, AskableCase{"\xC3\xA4\xE2\x82\xAC", true},
                    AskableCase{"\xF0\x9F\x98\x80", true}, AskableCase{"", false},
                    AskableCase{"sch\tnell", false}, AskableCase{"sch\0nell"s, false},
                    AskableCase{"schnell\x1F", false}, AskableCase{"sch\x7Fnell", false},
                    AskableCase{"sch\xC2\x80nell", false}, AskableCase{"sch\xC2\x9Fnell", false},
                    AskableCase{"tr\xE4ge", false}, AskableCase{"s\xC3\xBC\xC3", false},
                    AskableCase{"\xED\xA0\xBDx", false}, AskableCase{"\xFF", false},
                    AskableCase{"ä\u00A0€", false}, AskableCase{"sch\u00ADnell", false},
                    AskableCase{"sch\u200Bnell", false}, AskableCase{"schnell\u2009", false},
                    AskableCase{"\u3000neu", false}, AskableCase{"neu\uFEFF", false}));

// The list's own table of codes must agree with the rules: a code is known exactly when some
// category takes an entry with it.
TEST(ClassCode, IsKnownExactlyWhenSomeCategoryTakesIt) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const TAdjective entry{"schnell",
                                   {static_cast<char>(first), static_cast<char>(second)}};
            int32_t kind = 0;
            std::string ending;
            const bool fits = FittingCategory(entry, false, kind, ending).has_value();
            ASSERT_EQ(IsClassCode(entry.Code), fits) << "code " << first << " " << second;
        }
    }
}

struct ReportCase {
    const char* name;
    Findings findings;
    std::string message;
    TEncoding encoding = TEncoding::UTF8;
    std::optional<uint64_t> entries = std::nullopt; // where the report is told them
    bool withContents = false; // the message asked for, as after opening a list
    std::optional<TNoText> noText = std::nullopt;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ListReport : public testing::TestWithParam<ReportCase> {};

TEST_P(ListReport, TellsWhatIsNotAskedAndWhatLooksWrong) {
    const ReportCase& c = GetParam();
    TListReport report;
    report.SetEncoding(c.encoding);
    if (c.noText) {
        report.SetNoText(*c.noText);
        EXPECT_FALSE(report.AnyAskable()) << "the window refuses it as it refuses an empty list";
    }
    for (const TLineFinding& finding : c.findings) {
        report.Add(finding);
    }
    if (c.entries) {
        report.SetEntries(*c.entries);
    }
    EXPECT_EQ(report.Message("adjektive.txt", c.withContents), c.message);
    if (!c.withContents) {
        EXPECT_EQ(report.Empty(), c.message.empty());
    }
}

const TLineFinding kUnknown{4, UnknownCode, "rr"};
const TLineFinding kEmpty{2, EmptyWord, ""};
const TLineFinding kForeign{9, NotUtf8, ""};
const TLineFinding kCodeInWord{6, CodeInWord, "schnell RR"};
const TLineFinding kCut{7, WordCut, "unverhältnismäß"};
const TLineFinding kUnknownIrregular{8, UnknownIrregular, "Viel"};
const TLineFinding kTab{5, ControlChar, "sehr\tgut"};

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
        // Every line with a finding is left out, however askable its word looks.
        ReportCase{"LookingRightButFaulty",
                   {kEmpty, kUnknown, kForeign, kUnknown, kCodeInWord, kCut, kUnknownIrregular},
                   "7 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (kein Wort), "
                   "Zeile 4 (unbekannter Code „rr“) und 5 weitere."},
        ReportCase{"OneCodeInTheWord",
                   {kCodeInWord},
                   "Eine Zeile von adjektive.txt wird nicht abgefragt: Zeile 6 (Code im Wort: "
                   "„schnell RR“)."},
        ReportCase{"CutAndUnknownIrregular",
                   {kCut, kUnknownIrregular},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 7 (Wort "
                   "abgeschnitten: „unverhältnismäß“) und Zeile 8 (unbekanntes unregelmäßiges "
                   "Adjektiv „Viel“)."},
        // Blanks of a code, control characters and broken bytes must be seen, not guessed.
        ReportCase{"InvisibleCharactersShown",
                   {{1, UnknownCode, "  "}, {4, CodeInWord, "gut\tII"}},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 1 (unbekannter Code "
                   "„␣␣“) und Zeile 4 (Code im Wort: „gut⇥II“)."},
        ReportCase{"BrokenBytesShown",
                   {{2, UnknownCode, "\t\x7F"}, {3, UnknownCode, "\x82\xAC"}},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (unbekannter Code "
                   "„⇥�“) und Zeile 3 (unbekannter Code „��“)."},
        ReportCase{"NulNamed",
                   {{5, NulChar, "sch\0nell"s}},
                   "Eine Zeile von adjektive.txt wird nicht abgefragt: Zeile 5 (Nullbyte im Wort: "
                   "„sch�nell“)."},
        ReportCase{"InvisibleCharacterNamed",
                   {{2, Invisible, "schnel\u00ADl"}, {8, Invisible, "\U000E0041neu"}},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 2 (unsichtbares "
                   "Zeichen im Wort: „schnel<U+00AD>l“) und Zeile 8 (unsichtbares Zeichen im Wort: "
                   "„<U+E0041>neu“)."},
        ReportCase{"ControlCharacterShown",
                   {kTab, {6, ControlChar, "sch\xC2\x85nell"}},
                   "2 Zeilen von adjektive.txt werden nicht abgefragt: Zeile 5 (Steuerzeichen im "
                   "Wort: „sehr⇥gut“) und Zeile 6 (Steuerzeichen im Wort: „sch�nell“)."},
        // The sentence on the encoding comes first and names the file; the rest need not.
        ReportCase{"Converted",
                   {},
                   "adjektive.txt ist nicht in UTF-8 gespeichert, sondern als Windows-1252 (ANSI); "
                   "sie wurde umgewandelt.",
                   TEncoding::Windows1252},
        ReportCase{"ConvertedWithFindings",
                   {kUnknown, kCodeInWord},
                   "adjektive.txt ist nicht in UTF-8 gespeichert, sondern als UTF-16 LE; sie "
                   "wurde umgewandelt.\n2 Zeilen werden nicht abgefragt: Zeile 4 (unbekannter "
                   "Code „rr“) und Zeile 6 (Code im Wort: „schnell RR“).",
                   TEncoding::UTF16LE},
        // Which list it is and how many words it holds, those of its entries without a finding
        // that is never asked: asked for, or where it holds no word to ask; the sentences after
        // it need not name the file again.
        ReportCase{"ContentsAskedFor",
                   {kUnknown},
                   "Die Wortliste adjektive.txt ist geladen: 12.345 Wörter.\nEine Zeile wird "
                   "nicht abgefragt: Zeile 4 (unbekannter Code „rr“).",
                   TEncoding::UTF8,
                   12346,
                   true},
        ReportCase{"OneWordAndConverted",
                   {},
                   "Die Wortliste adjektive.txt ist geladen: 1 Wort.\nSie ist nicht in UTF-8 "
                   "gespeichert, sondern als Windows-1252 (ANSI); sie wurde umgewandelt.",
                   TEncoding::Windows1252,
                   1,
                   true},
        ReportCase{"ContentsNotAskedFor", {}, "", TEncoding::UTF8, 3},
        ReportCase{
            "NoEntry", {}, "Die Wortliste adjektive.txt enthält kein Wort.", TEncoding::UTF8, 0},
        ReportCase{"NoEntryToAsk",
                   {kEmpty, kUnknown},
                   "Die Wortliste adjektive.txt enthält kein Wort, das abgefragt werden kann.\n2 "
                   "Zeilen werden nicht abgefragt: Zeile 2 (kein Wort) und Zeile 4 (unbekannter "
                   "Code „rr“).",
                   TEncoding::UTF8,
                   2},
        ReportCase{
            "ConvertedFromBigEndian",
            {kCut},
            "adjektive.txt ist nicht in UTF-8 gespeichert, sondern als UTF-16 BE; sie "
            "wurde umgewandelt.\nEine Zeile wird nicht abgefragt: Zeile 7 (Wort abgeschnitten: "
            "„unverhältnismäß“).",
            TEncoding::UTF16BE},
        // A file that is no text says so and what it is, at start as when it is opened.
        ReportCase{"NoTextOfAFormat",
                   {},
                   "Die Wortliste adjektive.txt ist keine Textdatei, sondern ein PNG-Bild. Eine "
                   "Wortliste ist eine Textdatei mit einem Adjektiv je Zeile.",
                   TEncoding::UTF8,
                   std::nullopt,
                   false,
                   TNoText{"ein PNG-Bild", false}},
        ReportCase{"NoTextOfNulBytes",
                   {},
                   "Die Wortliste adjektive.txt ist keine Textdatei: Sie enthält Nullbytes wie "
                   "kein Text. Eine Wortliste ist eine Textdatei mit einem Adjektiv je Zeile.",
                   TEncoding::UTF8,
                   std::nullopt,
                   true,
                   TNoText{{}, true}},
        ReportCase{"NoTextOfOtherControls",
                   {},
                   "Die Wortliste adjektive.txt ist keine Textdatei: Sie enthält Steuerzeichen wie "
                   "kein Text. Eine Wortliste ist eine Textdatei mit einem Adjektiv je Zeile.",
                   TEncoding::UTF8,
                   std::nullopt,
                   false,
                   TNoText{{}, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Started in a folder of its own, "hier", with the installation's folder, "installiert", and the
// user's documents, "Dokumente", beside it. Without a documents folder unless a test gives it, as
// on Linux.
class FindList : public ListFileTest {
protected:
    void SetUp() override {
        ListFileTest::SetUp();
        std::filesystem::create_directory(dir_ / "hier");
        std::filesystem::create_directory(Shipped());
        std::filesystem::create_directory(Documents());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_ / "hier");
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        ListFileTest::TearDown();
    }
    std::filesystem::path Shipped() const { return dir_ / "installiert"; }
    std::filesystem::path Documents() const { return dir_ / "Dokumente"; }

    std::filesystem::path Find(const std::filesystem::path& shipped) {
        return FindAdjectives(shipped, documents_);
    }
    // The message of the error that looking for the list in shipped raises.
    std::string NotFound(const std::filesystem::path& shipped) {
        try {
            return "found " + Find(shipped).string();
        } catch (const EInOutError& e) {
            return e.what();
        }
    }

    std::filesystem::path previous_;
    std::filesystem::path documents_;
};

TEST_F(FindList, OwnListComesFirst) {
    Write("gut\n", "hier/adjektive.txt");
    Write("rund\n", "installiert/adjektive.txt");
    EXPECT_EQ(Find(Shipped()), "adjektive.txt");
}

TEST_F(FindList, ShippedListWhereTheFolderHasNone) {
    Write("rund\n", "installiert/adjektive.txt");
    const auto found = Find(Shipped());
    EXPECT_EQ(found, Shipped() / "adjektive.txt");
    TAdjectives list;
    ReadAdjectives(list, found);
    EXPECT_EQ(list, (TAdjectives{{"rund", "RR"}}));
}

// A list that is there but cannot be read is the user's: reading it reports why, as it always did.
TEST_F(FindList, UnreadableOwnListIsNotReplaced) {
    Write("rund\n", "installiert/adjektive.txt");
    std::filesystem::create_directory("adjektive.txt");
    EXPECT_EQ(Find(Shipped()), "adjektive.txt");
#ifndef _WIN32
    std::filesystem::remove("adjektive.txt");
    std::filesystem::create_symlink("nirgends.txt", "adjektive.txt");
    EXPECT_EQ(Find(Shipped()), "adjektive.txt");
#endif
}

// Windows' documents folder, wherever it lies, comes after the start folder's list, and before the
// shipped list; started in the installation's folder, the program has no list of its own there.
TEST_F(FindList, DocumentsListComesBetween) {
    documents_ = Documents();
    Write("rund\n", "installiert/adjektive.txt");
    EXPECT_EQ(Find(Shipped()), Shipped() / "adjektive.txt");
    Write("eng\n", "Dokumente/adjektive.txt");
    EXPECT_EQ(Find(Shipped()), Documents() / "adjektive.txt");
    std::filesystem::current_path(Shipped());
    EXPECT_EQ(Find(Shipped()), Documents() / "adjektive.txt");
    std::filesystem::current_path(dir_ / "hier");
    Write("gut\n", "hier/adjektive.txt");
    EXPECT_EQ(Find(Shipped()), "adjektive.txt");
}

TEST_F(FindList, NowhereNamesEachFolderOnce) {
    documents_ = Documents();
    const std::string here = PathText(std::filesystem::current_path());
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder in " + here +
                                       " noch in " + PathText(Documents()) + " noch in " +
                                       PathText(Shipped()) + " gefunden.");
    // Started in the documents folder (as an older Start-menu entry does), or in the
    // installation's folder, that folder is named once.
    std::filesystem::current_path(Documents());
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder in " +
                                       PathText(Documents()) + " noch in " + PathText(Shipped()) +
                                       " gefunden.");
    std::filesystem::current_path(Shipped());
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder in " +
                                       PathText(Documents()) + " noch in " + PathText(Shipped()) +
                                       " gefunden.");
}

TEST_F(FindList, NowhereNamesTheFileAndBothFolders) {
    const std::string here = PathText(std::filesystem::current_path());
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder in " + here +
                                       " noch in " + PathText(Shipped()) + " gefunden.");
    // Started in the installation's folder itself, the folder is named once.
    EXPECT_EQ(NotFound(std::filesystem::current_path()),
              "Die Wortliste adjektive.txt wurde in " + here + " nicht gefunden.");
}

#ifndef _WIN32
// Windows removes no folder that a process works in; elsewhere the shell that started the program
// may have left it behind.
TEST_F(FindList, RemovedStartFolderIsNamedAsSuch) {
    std::filesystem::create_directory("weg");
    std::filesystem::current_path("weg");
    std::filesystem::remove(dir_ / "hier" / "weg");
    EXPECT_EQ(NotFound(Shipped()), "Die Wortliste adjektive.txt wurde weder im Startordner, den es "
                                   "nicht mehr gibt, noch in " +
                                       PathText(Shipped()) + " gefunden.");
    Write("rund\n", "installiert/adjektive.txt");
    EXPECT_EQ(Find(Shipped()), Shipped() / "adjektive.txt");
}
#endif

} // namespace
} // namespace gradung
