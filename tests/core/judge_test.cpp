// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an answer: each field against its two accepted forms, the verdict with the right forms,
// the line of a mistake in the list at the end of a test, and the score.
#include "quiz/quiz.h"
#include "rules/classify.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace gradung {
namespace {

// One entry asked without article, the forms asked, what the learner types, and what the answer
// step makes of it: the verdict, the fields marked wrong and, for a wrong answer, the entry's line
// in the list of mistakes and whether it is told that a blank at an end made it wrong.
struct JudgeCase {
    const char* name;
    const char* word;
    const char* code;
    FormsAsked formsAsked;
    std::string comparative, superlative;
    std::string verdict;
    bool comparativeWrong, superlativeWrong;
    std::string listed;
    bool blankNote = false;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

class JudgeAnswerTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeAnswerTest, ComparesExactlyAndGivesTheRightForms) {
    const JudgeCase& c = GetParam();
    const TAdjective entry{c.word, c.code};
    int32_t endingKind = 0;
    std::string ending;
    const int32_t category = FittingCategory(entry, false, endingKind, ending).value();
    std::string comparative, superlative, comparative2, superlative2, explanation;
    AcceptedAnswer(entry, category, endingKind, ending, false, TAgreement{}, comparative,
                   superlative, comparative2, superlative2, explanation);

    const TVerdict verdict = JudgeAnswer(c.formsAsked, c.comparative, c.superlative, comparative,
                                         superlative, comparative2, superlative2);
    EXPECT_EQ(verdict.text, c.verdict);
    EXPECT_EQ(verdict.comparativeWrong, c.comparativeWrong);
    EXPECT_EQ(verdict.superlativeWrong, c.superlativeWrong);
    EXPECT_EQ(verdict.Right(), c.listed.empty());
    EXPECT_EQ(verdict.note,
              c.blankNote ? "Ihre Antwort hat ein Leerzeichen am Anfang oder Ende." : "");
    if (!verdict.Right()) {
        const TAdjectives list = {entry};
        EXPECT_EQ(MistakesText(list, {{{0, category, endingKind, ending}, verdict.rightForms}}),
                  "Fehler in diesem Test:\n" + c.listed);
    }
}

constexpr FormsAsked kBoth = FormsAsked::Both;

INSTANTIATE_TEST_SUITE_P(
    Answers, JudgeAnswerTest,
    testing::Values(
        JudgeCase{"BothRight", "gut", "II", kBoth, "besser", "am besten", "Richtig!", false, false,
                  ""},
        // The verdict shows the forms of both fields asked, whichever was wrong.
        JudgeCase{"OneFieldWrong", "gut", "II", kBoth, "besser", "am bester",
                  "Falsch! K: besser;  S: am besten", false, true, "gut: besser, am besten"},
        JudgeCase{"CaseAndBlankCount", "gut", "II", kBoth, "Besser", "am besten ",
                  "Falsch! K: besser;  S: am besten", true, true, "gut: besser, am besten", true},
        // A blank at an end is told, one typed as a no-break space too; one inside is a typing
        // error like any other.
        JudgeCase{"BlanksAtBothEnds", "gut", "II", kBoth, "  besser\xC2\xA0", "am besten",
                  "Falsch! K: besser;  S: am besten", true, false, "gut: besser, am besten", true},
        JudgeCase{"BlankInside", "gut", "II", kBoth, "besser", "am  besten",
                  "Falsch! K: besser;  S: am besten", false, true, "gut: besser, am besten"},
        JudgeCase{"BlankAndAnotherError", "gut", "II", kBoth, " beser", "am besten",
                  "Falsch! K: besser;  S: am besten", true, false, "gut: besser, am besten"},
        JudgeCase{"BlankForAnEmptyAnswer", "tot", "NN", kBoth, "", " ", "Falsch!", false, true,
                  "tot: nicht steigerbar", true},
        // A field not asked is not judged, and neither shown nor listed.
        JudgeCase{"ComparativeOnly", "gut", "II", FormsAsked::Comparative, "gutter", "am besten",
                  "Falsch! K: besser", true, false, "gut: besser"},
        JudgeCase{"SuperlativeOnly", "gut", "II", FormsAsked::Superlative, "", "am bessten",
                  "Falsch! S: am besten", false, true, "gut: am besten"},
        JudgeCase{"SecondFormsAreRight", "nass", "UR", kBoth, "nasser", "am nassesten", "Richtig!",
                  false, false, ""},
        JudgeCase{"TwoFormsJoined", "nass", "UR", kBoth, "nasser", "am nasssten",
                  "Falsch! K: nässer/nasser;  S: am nässesten/am nassesten", false, true,
                  "nass: nässer/nasser, am nässesten/am nassesten"},
        JudgeCase{"ColloquialEmptyIsRight", "optimal", "nR", kBoth, "", "", "Richtig!", false,
                  false, ""},
        JudgeCase{"ColloquialFormsAreRight", "optimal", "nR", kBoth, "optimaler", "am optimalsten",
                  "Richtig!", false, false, ""},
        JudgeCase{"ColloquialWrong", "optimal", "nR", kBoth, "optimaler", "x",
                  "Falsch! K: optimaler (Umgangssprache);  S: am optimalsten (Umgangssprache)",
                  false, true,
                  "optimal: optimaler (Umgangssprache), am optimalsten (Umgangssprache)"},
        JudgeCase{"NotComparableEmptyIsRight", "tot", "NN", kBoth, "", "", "Richtig!", false, false,
                  ""},
        JudgeCase{"NotComparableShowsNoForms", "tot", "NN", kBoth, "toter", "", "Falsch!", true,
                  false, "tot: nicht steigerbar"}),
    [](const testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

// A word whose umlaut is allowed but whose plain form is the usual one, from the draw to its
// repeat: the plain form is the one shown and listed as right, and the umlaut form is right too.
TEST(UmlautAllowedPlainFirst, IsAskedJudgedListedAndRepeatedWithThePlainFormFirst) {
    const TAdjectives list = {{"nass", "RU"}, {"tot", "NN"}};
    const std::vector<bool> asked(list.size(), false);
    TRandom random(3);
    const TChance chance(random);
    int32_t category = -1;
    int32_t adjective = -1;
    int32_t endingKind = -1;
    std::string ending;
    ASSERT_TRUE(AnyQuestionLeft(list, asked, true, true, false));
    DrawQuestion(chance, list, asked, true, true, false, category, adjective, endingKind, ending);
    ASSERT_EQ(adjective, 0);
    EXPECT_EQ(category, Category::Umlaut);

    const auto answer = [&](const TMistake& question) {
        std::array<std::string, 5> fields;
        AcceptedAnswer(list[question.question.adjective], question.question.category,
                       question.question.endingKind, question.question.ending, false, TAgreement{},
                       fields[0], fields[1], fields[2], fields[3], fields[4]);
        return fields;
    };
    TMistake question{{adjective, category, endingKind, ending}, ""};
    const std::array<std::string, 5> fields = answer(question);
    EXPECT_EQ(fields[0], "nasser");
    EXPECT_EQ(fields[1], "am nassesten");
    EXPECT_EQ(fields[2], "nässer");
    EXPECT_EQ(fields[3], "am nässesten");
    EXPECT_NE(fields[4].find("üblich ist die Form ohne Umlaut"), std::string::npos) << fields[4];

    const auto judge = [&](const std::string& comparative, const std::string& superlative) {
        return JudgeAnswer(kBoth, comparative, superlative, fields[0], fields[1], fields[2],
                           fields[3]);
    };
    EXPECT_TRUE(judge("nässer", "am nässesten").Right());
    EXPECT_TRUE(judge("nasser", "am nassesten").Right());
    const TVerdict wrong = judge("nasser", "am nässsten");
    EXPECT_EQ(wrong.text, "Falsch! K: nasser/nässer;  S: am nassesten/am nässesten");
    question.rightForms = wrong.rightForms;
    EXPECT_EQ(MistakesText(list, {question}),
              "Fehler in diesem Test:\nnass: nasser/nässer, am nassesten/am nässesten");

    const std::vector<TMistake> repeat = RepeatOrder(chance, {question});
    ASSERT_EQ(repeat.size(), 1u);
    EXPECT_EQ(answer(repeat.front()), fields);
}

TEST(MistakesText, ListsEachMistakeInTheOrderMadeOrSaysThereWereNone) {
    const TAdjectives list = {{"gut", "II"}, {"alt", "UU"}, {"tot", "NN"}};
    EXPECT_EQ(MistakesText(list, {}), "Keine Fehler in diesem Test.");
    EXPECT_EQ(MistakesText(
                  list, {{{2, Category::NotComparable, EndingKind::None, ""}, "nicht steigerbar"},
                         {{0, Category::Irregular, EndingKind::None, ""}, "besser"}}),
              "Fehler in diesem Test:\ntot: nicht steigerbar\ngut: besser");
}

TEST(FormatCount, RightAlignsToFourCharactersUpTo999) {
    const std::pair<int32_t, const char*> cases[] = {{0, "   0"},     {9, "   9"},   {10, "  10"},
                                                     {99, "  99"},    {100, " 100"}, {999, " 999"},
                                                     {1000, " 1000"}, {-5, "   -5"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatCount(value, ""), text) << value;
    }
    EXPECT_EQ(FormatCount(12, "%"), "  12%");
    EXPECT_EQ(FormatCount(100, "%"), " 100%");
}

// Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 give 38.
TEST(SuccessRate, RoundsHalvesToEven) {
    struct Rate {
        int32_t correct, questions, percent;
    };
    for (const Rate& r :
         {Rate{1, 8, 12}, Rate{3, 8, 38}, Rate{5, 8, 62}, Rate{7, 8, 88}, Rate{1, 3, 33},
          Rate{2, 3, 67}, Rate{1, 40, 2}, Rate{3, 40, 8}, Rate{0, 1, 0}, Rate{20, 20, 100}}) {
        EXPECT_EQ(SuccessRate(r.correct, r.questions), r.percent)
            << r.correct << " of " << r.questions;
    }
}

TEST(ScoreTexts, GiveQuestionsRightWrongAndTheRate) {
    using Column = std::array<std::string, 4>;
    EXPECT_EQ(ScoreTexts(8, 1), (Column{"   8", "   1", "   7", "  12%"}));
    EXPECT_EQ(ScoreTexts(8, 3), (Column{"   8", "   3", "   5", "  38%"}));
    EXPECT_EQ(ScoreTexts(8, 8), (Column{"   8", "   8", "   0", " 100%"}));
    EXPECT_EQ(ScoreTexts(120, 0), (Column{" 120", "   0", " 120", "   0%"}));
}

} // namespace
} // namespace gradung
