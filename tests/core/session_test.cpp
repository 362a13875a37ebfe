// SPDX-License-Identifier: GPL-3.0-or-later
// A test as a whole, on the session alone: the count, the score and the end, the pending settings
// against the running ones, a repeat of the mistakes and its order, and each reason why no
// question is left.
#include "chance_script.h"
#include "platform/random.h"
#include "quiz/session.h"
#include "rules/classify.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace gradung {
namespace {

// Ten words, each of one category: the draw's script picks them by index.
const TAdjectives kTen = {{"schnell", "RR"}, {"leise", "RR"}, {"dunkel", "RR"}, {"teuer", "RR"},
                          {"rund", "RR"},    {"alt", "UU"},   {"gut", "II"},    {"tot", "NN"},
                          {"klein", "RR"},   {"hoch", "II"}};
const std::array<int32_t, 10> kTenCategories = {
    Category::Regular, Category::EndingE,  Category::EndingEl,  Category::EndingEr,
    Category::Est,     Category::Umlaut,   Category::Irregular, Category::NotComparable,
    Category::Regular, Category::Irregular};

// The value of the category draw that gives category.
int32_t CategoryDraw(int32_t category) {
    return category == Category::Regular ? 0 : 2 * category - 1;
}

// The draws of a question without article about entry index of kTen: the number (singular), the
// category that entry fits, the entry.
std::vector<int32_t> QuestionDraws(int32_t index) {
    return {1, CategoryDraw(kTenCategories[index]), index};
}

// Asks with script, which must give a question.
TQuestion AskFrom(TTestSession& session, TScript& script, bool onlyComparable = false) {
    const std::variant<TQuestion, NoQuestion> asked = session.Ask(script.Chance(), onlyComparable);
    EXPECT_TRUE(std::holds_alternative<TQuestion>(asked));
    return std::holds_alternative<TQuestion>(asked) ? std::get<TQuestion>(asked) : TQuestion{};
}

// Answers the question asked last with its accepted forms, or wrongly.
TAnsweredQuestion Answer(TTestSession& session, bool right) {
    const TAcceptedAnswer& accepted = session.Accepted();
    return right ? session.Judge(accepted.comparative, accepted.superlative)
                 : session.Judge("falsch", "falsch");
}

TEST(TestSession, RunsAWholeTestCountingAndScoringToItsEnd) {
    TTestSession session;
    session.UseList(kTen);
    session.Pending().SetQuestions(10);
    session.Start();
    EXPECT_EQ(session.QuestionNumber(), 0);
    EXPECT_EQ(session.QuestionsInTest(), 10);

    TScript script({});
    const std::array<bool, 10> right = {true, false, true, true,  false,
                                        true, true,  true, false, true};
    for (int32_t index = 0; index < 10; ++index) {
        SCOPED_TRACE(kTen[index].Positive);
        EXPECT_FALSE(session.Finished());
        script.Append(QuestionDraws(index));
        const TQuestion question = AskFrom(session, script);
        EXPECT_EQ(question.adjective, index);
        EXPECT_EQ(question.category, kTenCategories[index]);
        EXPECT_EQ(session.Entry().Positive, kTen[index].Positive);
        EXPECT_EQ(session.QuestionNumber(), index + 1);

        const TAnsweredQuestion answered = Answer(session, right[index]);
        EXPECT_EQ(answered.number, index + 1);
        EXPECT_EQ(answered.entry.Positive, kTen[index].Positive);
        EXPECT_EQ(answered.question.adjective, index);
        EXPECT_EQ(answered.verdict.Right(), right[index]);
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.bounds,
              (std::vector<int32_t>{5, 14, 10, 5, 14, 10, 5, 14, 10, 5, 14, 10, 5, 14, 10,
                                    5, 14, 10, 5, 14, 10, 5, 14, 10, 5, 14, 10, 5, 14, 10}));
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.RightAnswers(), 7);
    EXPECT_EQ(session.ScoreTexts(), (std::array<std::string, 4>{"  10", "   7", "   3", "  70%"}));
    EXPECT_EQ(session.MistakesText(), "Fehler in diesem Test:\n"
                                      "leise: leiser, am leisesten\n"
                                      "rund: runder, am rundesten\n"
                                      "klein: kleiner, am kleinsten");

    // A new test asks the whole list again, from nothing.
    session.Start();
    EXPECT_EQ(session.QuestionNumber(), 0);
    EXPECT_TRUE(session.Mistakes().empty());
    script.Append(QuestionDraws(3));
    EXPECT_EQ(AskFrom(session, script).adjective, 3);
    EXPECT_EQ(session.ScoreTexts()[1], "   0");
}

TEST(TestSession, PendingSettingsWaitForTheNextTestAndARepeatKeepsTheRunningOnes) {
    TTestSession session;
    session.UseList(kTen);
    session.Start();
    EXPECT_EQ(session.QuestionsInTest(), 20);

    TTestSettings& pending = session.Pending();
    pending.SetQuestions(5); // raised to the fewest a test has
    pending.formsAsked = FormsAsked::Superlative;
    pending.onlyComparable = true;
    EXPECT_EQ(session.Running().formsAsked, FormsAsked::Both);
    EXPECT_EQ(session.QuestionsInTest(), 20);

    // The running test still asks both forms, and its draw still has the not comparable
    // category: a right superlative alone is wrong.
    TScript script(QuestionDraws(6));
    AskFrom(session, script);
    EXPECT_EQ(script.bounds[1], 14);
    EXPECT_FALSE(session.Judge("", "am besten").verdict.Right());

    // A repeat is of the running test, with its settings.
    ASSERT_TRUE(session.RepeatMistakes(TScript({}).Chance()));
    EXPECT_EQ(session.Running().formsAsked, FormsAsked::Both);
    EXPECT_EQ(session.QuestionsInTest(), 1);

    session.Start();
    EXPECT_EQ(session.Running().formsAsked, FormsAsked::Superlative);
    EXPECT_TRUE(session.Running().onlyComparable);
    EXPECT_EQ(session.QuestionsInTest(), TTestSettings::kFewestQuestions);
    script.Append(QuestionDraws(6));
    AskFrom(session, script, true);
    EXPECT_EQ(script.bounds[4], 13) << "the not comparable category is out of the draw";
    EXPECT_TRUE(session.Judge("", "am besten").verdict.Right());
    EXPECT_FALSE(session.RepeatMistakes(TScript({}).Chance())) << "no mistakes in this test";
    EXPECT_EQ(session.QuestionNumber(), 1);
}

// The settings that put an article before the forms, with the verdict on gut answered wrongly as
// a dative feminine singular, after ihr where the possessive is drawn.
struct ArticleMode {
    const char* name;
    bool superlativeWithArticle;
    std::optional<CaseArticle> caseArticle;
    const char* gutVerdict;
};
void PrintTo(const ArticleMode& mode, std::ostream* os) {
    *os << mode.name;
}

class RepeatWithArticle : public testing::TestWithParam<ArticleMode> {};

// In every case a word comes back in the article, case, gender and number it was answered wrongly
// in, so that the right forms its verdict gave are right then; with the superlative's article
// alone, its gender and number are drawn anew.
TEST_P(RepeatWithArticle, AsksEachMistakeOnceInItsAgreement) {
    const ArticleMode& mode = GetParam();
    const bool allCases = mode.caseArticle.has_value();
    const bool possessive = mode.caseArticle == CaseArticle::Possessive;
    TTestSession session;
    session.UseList(kTen);
    session.Pending().superlativeWithArticle = mode.superlativeWithArticle;
    session.Pending().caseArticle = mode.caseArticle;
    session.Start();

    // gut as a dative feminine singular, hoch as a genitive plural, alt as a nominative, which is
    // answered right; the case only in every case, the possessive (ihr, dein, mein) only after one.
    TScript script({Gender::Feminine, 1});
    const auto agreementRest = [&](int32_t grammaticalCase, int32_t possessiveIndex) {
        if (allCases)
            script.Append({grammaticalCase});
        if (possessive)
            script.Append({possessiveIndex});
    };
    agreementRest(GrammaticalCase::Dative, 3);
    script.Append({CategoryDraw(Category::Irregular), 6, Gender::Masculine, 0});
    agreementRest(GrammaticalCase::Genitive, 1);
    script.Append({CategoryDraw(Category::Irregular), 9, Gender::Neuter, 1});
    agreementRest(GrammaticalCase::Nominative, 0);
    script.Append({CategoryDraw(Category::Umlaut), 5});
    std::map<int32_t, TAgreement> agreements;
    std::map<int32_t, std::string> verdicts;
    for (int question = 0; question < 3; ++question) {
        const TQuestion asked = AskFrom(session, script);
        agreements[asked.adjective] = asked.agreement;
        verdicts[asked.adjective] = Answer(session, asked.adjective == 5).verdict.text;
    }
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(agreements.at(6).grammaticalCase,
              allCases ? std::optional(GrammaticalCase::Dative) : std::nullopt);
    EXPECT_EQ(verdicts.at(6), mode.gutVerdict);

    // The order (hoch, then gut), then in every case no draw but the entries', else the
    // article's gender and number anew: neuter singular each.
    script.Append({0});
    ASSERT_TRUE(session.RepeatMistakes(script.Chance()));
    EXPECT_EQ(session.QuestionsInTest(), 2);
    for (const int32_t index : {9, 6}) {
        if (!allCases)
            script.Append({Gender::Neuter, 1});
        const TQuestion again = AskFrom(session, script);
        ASSERT_EQ(again.adjective, index);
        EXPECT_EQ(again.category, Category::Irregular);
        if (allCases)
            EXPECT_EQ(again.agreement, agreements.at(index));
        else
            EXPECT_EQ(again.agreement, (TAgreement{Gender::Neuter, false}));
        EXPECT_EQ(Answer(session, true).verdict.text, "Richtig!");
    }
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.MistakesText(), "Keine Fehler in diesem Test.");
}

INSTANTIATE_TEST_SUITE_P(Modes, RepeatWithArticle,
                         testing::Values(ArticleMode{"Superlative", true, std::nullopt,
                                                     "Falsch! K: besser;  S: die beste"},
                                         ArticleMode{"Definite", false, CaseArticle::Definite,
                                                     "Falsch! K: der besseren;  S: der besten"},
                                         ArticleMode{"Possessive", false, CaseArticle::Possessive,
                                                     "Falsch! K: ihrer besseren;  S: ihrer besten"},
                                         ArticleMode{"None", true, CaseArticle::None,
                                                     "Falsch! K: besserer;  S: bester"}),
                         [](const testing::TestParamInfo<ArticleMode>& info) {
                             return std::string(info.param.name);
                         });

// The three items of the article in every case: at most one ticked, and none is a setting too.
TEST(TestSettings, ChoosingAnArticleOfEveryCaseReplacesTheOtherOrUnticksItself) {
    TTestSettings settings;
    settings.ChooseCaseArticle(CaseArticle::Possessive);
    EXPECT_EQ(settings.caseArticle, CaseArticle::Possessive);
    EXPECT_TRUE(settings.WithArticle());
    settings.ChooseCaseArticle(CaseArticle::None);
    EXPECT_EQ(settings.caseArticle, CaseArticle::None);
    settings.ChooseCaseArticle(CaseArticle::None);
    EXPECT_EQ(settings.caseArticle, std::nullopt);
    EXPECT_FALSE(settings.WithArticle());
}

// Every order of three mistakes about as often as each other: within 300 of 5,000 (4.6 standard
// deviations), where a shuffle that draws from the whole range at each step puts some orders more
// than 500 off. The first test asks a queue, so that the mistakes always come in the same order: a
// repeat of a random order would be random whatever its shuffle.
TEST(TestSession, ARepeatAsksItsMistakesInEveryOrderAlike) {
    TRandom random(11);
    const std::vector<TQuestion> queue = {{6, Category::Irregular, EndingKind::None, ""},
                                          {5, Category::Umlaut, EndingKind::None, ""},
                                          {0, Category::Regular, EndingKind::None, ""}};
    std::map<std::string, int> orders;
    constexpr int kRounds = 30'000;
    TTestSession session;
    session.UseList(kTen);
    for (int round = 0; round < kRounds; ++round) {
        session.Start(queue);
        for (int question = 0; question < 3; ++question) {
            session.Ask(random, false);
            session.Judge("", "");
        }
        ASSERT_TRUE(session.RepeatMistakes(random));
        std::string order;
        for (int question = 0; question < 3; ++question) {
            session.Ask(random, false);
            order += session.Entry().Positive + " ";
        }
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(count, kRounds / 6, 300) << order;
    }
}

// Why the test ends before its count: each reason, with no question counted and nothing drawn.
struct NoneLeftCase {
    const char* name;
    bool load;
    TAdjectives list;
    int32_t askedBefore; // the draws of the questions asked first: category Regular each
    bool onlyComparable;
    NoQuestion reason;
};
void PrintTo(const NoneLeftCase& c, std::ostream* os) {
    *os << c.name;
}

class NoQuestionLeft : public testing::TestWithParam<NoneLeftCase> {};

TEST_P(NoQuestionLeft, EndsWithItsReason) {
    const NoneLeftCase& c = GetParam();
    TTestSession session;
    if (c.load)
        session.UseList(c.list);
    session.Start();
    TScript script({});
    for (int32_t index = 0; index < c.askedBefore; ++index) {
        script.Append({1, CategoryDraw(Category::Regular), index});
        AskFrom(session, script);
        session.Judge("", "");
    }
    const std::variant<TQuestion, NoQuestion> asked =
        session.Ask(script.Chance(), c.onlyComparable);
    ASSERT_TRUE(std::holds_alternative<NoQuestion>(asked));
    EXPECT_EQ(std::get<NoQuestion>(asked), c.reason);
    EXPECT_EQ(session.QuestionNumber(), c.askedBefore);
    EXPECT_TRUE(script.Done());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, NoQuestionLeft,
    testing::Values(
        NoneLeftCase{"NoListLoaded", false, {}, 0, false, NoQuestion::NoList},
        NoneLeftCase{"EmptyList", true, {}, 0, false, NoQuestion::NoAskableWord},
        NoneLeftCase{
            "NoWordToAsk", true, {{"gut", "rr"}, {"", "RR"}}, 0, false, NoQuestion::NoAskableWord},
        NoneLeftCase{"EveryEntryAsked",
                     true,
                     {{"schnell", "RR"}, {"klein", "RR"}},
                     2,
                     false,
                     NoQuestion::NoneLeft},
        NoneLeftCase{"NoComparableWordUnderTheMark",
                     true,
                     {{"tot", "NN"}, {"optimal", "nR"}},
                     0,
                     true,
                     NoQuestion::NoComparableWord},
        NoneLeftCase{"OnlyNotComparableLeftUnderTheMark",
                     true,
                     {{"schnell", "RR"}, {"tot", "NN"}},
                     1,
                     true,
                     NoQuestion::NoneLeft}),
    [](const testing::TestParamInfo<NoneLeftCase>& info) { return std::string(info.param.name); });

// Questions asked as they were once missed take their forms, article and agreement along,
// whatever the running settings say, and so does a repeat of their mistakes, which no longer
// says why each is asked: it was just answered wrongly.
TEST(TestSession, QuestionsAskedAsMissedKeepTheirFormsIntoARepeat) {
    TTestSession session;
    session.UseList(kTen);
    session.Pending().formsAsked = FormsAsked::Comparative;
    const std::string reason = "Zuletzt am 2. Januar falsch beantwortet.";
    const TAgreement plural{Gender::Feminine, true};
    const TAgreement dative{Gender::Neuter, false, GrammaticalCase::Dative, CaseArticle::Possessive,
                            1};
    session.StartAsMissed(
        {{{6, Category::Irregular, EndingKind::None, "", plural},
          {FormsAsked::Superlative, true, reason}},
         {{5, Category::Umlaut, EndingKind::None, "", dative}, {FormsAsked::Both, true, reason}}});
    EXPECT_TRUE(session.AsksAsMissed());
    TScript none({}); // nothing is drawn: the queue says it all

    EXPECT_EQ(AskFrom(session, none).agreement, plural);
    EXPECT_EQ(session.QuestionForms(), FormsAsked::Superlative);
    EXPECT_TRUE(session.QuestionWithArticle());
    EXPECT_EQ(session.QuestionReason(), reason);
    EXPECT_EQ(session.Accepted().superlative, "die besten");
    const TAnsweredQuestion wrong = Answer(session, false);
    EXPECT_EQ(wrong.formsAsked, FormsAsked::Superlative);
    EXPECT_TRUE(wrong.withArticle);
    EXPECT_TRUE(wrong.verdict.superlativeWrong);
    EXPECT_FALSE(wrong.verdict.comparativeWrong) << "the comparative was not asked";

    EXPECT_EQ(AskFrom(session, none).agreement, dative);
    EXPECT_EQ(session.QuestionForms(), FormsAsked::Both);
    EXPECT_EQ(session.Accepted().comparative, "deinem älteren");
    EXPECT_EQ(session.Accepted().superlative, "deinem ältesten");
    EXPECT_TRUE(Answer(session, true).verdict.Right());

    ASSERT_TRUE(session.RepeatMistakes(none.Chance()));
    EXPECT_EQ(AskFrom(session, none).adjective, 6);
    EXPECT_EQ(session.Question().agreement, plural);
    EXPECT_EQ(session.QuestionForms(), FormsAsked::Superlative);
    EXPECT_TRUE(session.QuestionWithArticle());
    EXPECT_EQ(session.QuestionReason(), "");

    // A test of drawn questions asks as its settings say again.
    session.Start();
    EXPECT_FALSE(session.AsksAsMissed());
}

// A repeat asks its queue and no more, whatever is still unasked in the list.
TEST(TestSession, AQueueEndsAfterItsLastQuestion) {
    TTestSession session;
    session.UseList(kTen);
    session.Start({{6, Category::Irregular, EndingKind::None, ""}});
    TScript script({1});
    AskFrom(session, script);
    EXPECT_EQ(session.Entry().Positive, "gut");
    EXPECT_EQ(std::get<NoQuestion>(session.Ask(script.Chance(), false)), NoQuestion::NoneLeft);
}

} // namespace
} // namespace gradung
