// SPDX-License-Identifier: GPL-3.0-or-later
// A word written with combining marks (u and U+0308 for ü, as some editors save it and some
// keyboards type it) is its precomposed twin: in the list, in the forms derived from it and in the
// judging of a typed answer. Composition itself is checked against Qt's in the window suite; here,
// what Qt cannot say: what becomes of bytes that are no UTF-8.
#include "list/adjectives.h"
#include "list_file_test.h"
#include "list_lines.h"
#include "platform/compose.h"
#include "platform/utf8.h"
#include "quiz/quiz.h"
#include "rules/classify.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace gradung {
namespace {

struct TwinCase {
    const char* name;
    std::string written; // the word with combining marks
    std::string composed;
    std::string code;
    std::string typedComparative, typedSuperlative; // the right answer, with combining marks
};

void PrintTo(const TwinCase& c, std::ostream* os) {
    *os << c.name;
}

// The five fields of the accepted answer of entry, asked without article.
std::array<std::string, 5> Accepted(const TAdjective& entry) {
    int32_t endingKind = 0;
    std::string ending;
    const int32_t category = FittingCategory(entry, false, endingKind, ending).value();
    std::array<std::string, 5> fields;
    AcceptedAnswer(entry, category, endingKind, ending, false, TAgreement{}, fields[0], fields[1],
                   fields[2], fields[3], fields[4]);
    return fields;
}

class ComposedTwin : public ListFileTest, public testing::WithParamInterface<TwinCase> {};

// The line as an editor that writes combining marks saves it when the columns look aligned: the
// word field filled to 15 characters as they show, then the code. Counted by code points, as
// before composition, "außergewöhnlich" would run into its code and be cut.
TEST_P(ComposedTwin, IsTheSameWordInTheListInItsFormsAndWhenTyped) {
    const TwinCase& c = GetParam();
    const std::string blanks(static_cast<size_t>(test::kWordFieldWidth - UTF8Length(c.composed)),
                             ' ');
    TAdjectives list;
    std::vector<TLineFinding> findings;
    ReadAdjectives(list, Write(c.written + blanks + c.code + "\n" + c.written + "\n"),
                   [&findings](const TLineFinding& finding) { findings.push_back(finding); });
    EXPECT_EQ(list, (TAdjectives{{c.composed, c.code}, {c.composed, "RR"}}));
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings, the first line "
                                  << findings.front().Line;
    ASSERT_FALSE(list.empty());

    const std::array<std::string, 5> fields = Accepted(list[0]);
    EXPECT_EQ(fields, Accepted({c.composed, c.code}));
    const TVerdict verdict = JudgeAnswer(FormsAsked::Both, c.typedComparative, c.typedSuperlative,
                                         fields[0], fields[1], fields[2], fields[3]);
    EXPECT_TRUE(verdict.Right()) << verdict.text;
}

INSTANTIATE_TEST_SUITE_P(
    Words, ComposedTwin,
    testing::Values(TwinCase{"Umlaut",
                             "mu\xCC\x88"
                             "de",
                             "müde", "RR",
                             "mu\xCC\x88"
                             "der",
                             "am mu\xCC\x88"
                             "desten"},
                    TwinCase{"UmlautFirst",
                             "u\xCC\x88"
                             "bel",
                             "übel", "RR",
                             "u\xCC\x88"
                             "bler",
                             "am u\xCC\x88"
                             "belsten"},
                    TwinCase{"BeforeSharpS", "su\xCC\x88ß", "süß", "RR", "su\xCC\x88ßer",
                             "am su\xCC\x88ßesten"},
                    // The umlaut the rules add, typed with a combining mark.
                    TwinCase{"UmlautOfTheRules", "alt", "alt", "UU", "a\xCC\x88lter",
                             "am a\xCC\x88ltesten"},
                    TwinCase{"FillsTheField", "außergewo\xCC\x88hnlich", "außergewöhnlich", "RR",
                             "außergewo\xCC\x88hnlicher", "am außergewo\xCC\x88hnlichsten"},
                    // Not comparable: both fields stay empty.
                    TwinCase{"Accent", "rose\xCC\x81", "rosé", "NN", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A word typed with combining marks that is wrong stays wrong, and the verdict shows the forms as
// the list holds them.
TEST(ComposedAnswer, WrongAnswerShowsTheComposedFormsAndIsToldOfABlank) {
    const std::array<std::string, 5> fields = Accepted({"alt", "UU"});
    const TVerdict verdict = JudgeAnswer(FormsAsked::Both, "a\xCC\x88lter", "am o\xCC\x88ltesten",
                                         fields[0], fields[1], fields[2], fields[3]);
    EXPECT_FALSE(verdict.comparativeWrong);
    EXPECT_TRUE(verdict.superlativeWrong);
    EXPECT_EQ(verdict.text, "Falsch! K: älter;  S: am ältesten");
    // Right but for a blank, it is told about the blank as the precomposed answer is.
    const TVerdict blank = JudgeAnswer(FormsAsked::Both, "a\xCC\x88lter ", "am a\xCC\x88ltesten",
                                       fields[0], fields[1], fields[2], fields[3]);
    EXPECT_TRUE(blank.comparativeWrong);
    EXPECT_EQ(blank.note, "Ihre Antwort hat ein Leerzeichen am Anfang oder Ende.");
}

struct BytesCase {
    std::string text;
    std::string composed;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class ComposedBytes : public testing::TestWithParam<BytesCase> {};

// A byte that begins no well-formed sequence stays, and a mark after it has nothing to compose
// with: the text of a file in another encoding is told as such, not repaired by half.
TEST_P(ComposedBytes, KeepsWhatIsNoUtf8) {
    EXPECT_EQ(Composed(GetParam().text), GetParam().composed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComposedBytes,
    testing::Values(BytesCase{"u\xCC\x88\xFF", "\xC3\xBC\xFF"},
                    BytesCase{"\xFFu\xCC\x88", "\xFF\xC3\xBC"},
                    BytesCase{"u\xFF\xCC\x88", "u\xFF\xCC\x88"},
                    BytesCase{"mu\xCC", "mu\xCC"}, // a mark cut short
                    BytesCase{"u\xCC\xCC\x88", "u\xCC\xCC\x88"},
                    BytesCase{"e\xED\xA0\x80\xCC\x81", "e\xED\xA0\x80\xCC\x81"}, // a surrogate
                    BytesCase{"e\xC0\x80\xCC\x81", "e\xC0\x80\xCC\x81"}));       // overlong NUL

} // namespace
} // namespace gradung
