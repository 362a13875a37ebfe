// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of "Schwächen üben" on histories of answers: boxes, due days, the order of the
// words, what is asked and what is said where nothing is due.
#include "progress/schedule.h"
#include "progress_test.h"
#include "rules/classify.h"
#include "rules/rule_groups.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gradung {
namespace {

// One answer of a word of the list below on a day of January 2027: "3-" wrong on the 3rd,
// "4+" right on the 4th.
TRecordedAnswer Answered(const std::string& word, const std::string& dayAndVerdict) {
    TRecordedAnswer answer;
    answer.day = "2027-01-" + std::string(dayAndVerdict.size() == 2 ? "0" : "") +
                 dayAndVerdict.substr(0, dayAndVerdict.size() - 1);
    answer.entry = TAdjective{word, word == "alt" ? "UU" : "RR"};
    answer.group = std::string(word == "alt" ? RuleGroupName::Umlaut : RuleGroupName::Regular);
    answer.right = dayAndVerdict.back() == '+';
    return answer;
}

struct ScheduleCase {
    const char* name;
    std::vector<std::string> history; // of schnell
    const char* today;
    int32_t box;     // of schnell, where it is due; 0 where it is not
    const char* due; // the day it fell due, or the next due day where it is not due
};

class ScheduleTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTest, BoxAndDueDay) {
    const ScheduleCase& c = GetParam();
    std::vector<TRecordedAnswer> history;
    for (const std::string& answer : c.history) {
        history.push_back(Answered("schnell", answer));
    }
    const TSchedule schedule =
        ScheduleWeaknesses(WeakWords(history), {}, TAdjectives{{"schnell", "RR"}}, c.today);
    if (c.box == 0) {
        EXPECT_TRUE(schedule.due.empty());
        EXPECT_EQ(schedule.nextDue.value_or(""), c.due);
        return;
    }
    ASSERT_EQ(schedule.due.size(), 1u);
    EXPECT_EQ(schedule.due[0].box, c.box);
    EXPECT_EQ(schedule.due[0].due, c.due);
    EXPECT_FALSE(schedule.nextDue);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ScheduleTest,
    testing::Values(
        ScheduleCase{"NeverWrong", {"1+", "2+"}, "2027-01-05", 0, ""},
        ScheduleCase{"WrongIsDueAtOnce", {"3-"}, "2027-01-03", 1, "2027-01-03"},
        ScheduleCase{"WrongStaysDue", {"1+", "3-"}, "2027-01-09", 1, "2027-01-03"},
        ScheduleCase{"RightThenDueNextDay", {"3-", "3+"}, "2027-01-04", 2, "2027-01-04"},
        ScheduleCase{"RightNotDueTheSameDay", {"3-", "3+"}, "2027-01-03", 0, "2027-01-04"},
        ScheduleCase{"ThirdBoxAfterTwoDays", {"3-", "3+", "4+"}, "2027-01-06", 3, "2027-01-06"},
        ScheduleCase{"FourthBoxAfterFour", {"1-", "1+", "2+", "4+"}, "2027-01-07", 0, "2027-01-08"},
        ScheduleCase{"LastBoxEverySixteenDays",
                     {"1-", "1+", "2+", "4+", "8+", "9+", "25+"},
                     "2027-01-30",
                     0,
                     "2027-02-10"},
        ScheduleCase{
            "WrongAgainBackToTheFirst", {"1-", "1+", "2+", "4-"}, "2027-01-04", 1, "2027-01-04"}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST(ScheduleOrderTest, WeakestGroupFirstAskedAsMissed) {
    TRecordedAnswer missed = Answered("alt", "2-");
    missed.withArticle = true;
    missed.agreement = TAgreement{Gender::Feminine, false, GrammaticalCase::Dative};
    const std::vector<TRecordedAnswer> history{Answered("schnell", "1-"), Answered("alt", "1-"),
                                               missed, Answered("klein", "2-"),
                                               Answered("rund", "2-")};
    const TAdjectives list{{"schnell", "RR"}, {"alt", "UU"}, {"klein", "RR"}};
    const TSchedule schedule = ScheduleWeaknesses(
        WeakWords(history),
        {std::string(RuleGroupName::Umlaut), std::string(RuleGroupName::Regular)}, list,
        "2027-01-05");
    std::vector<std::string> words;
    for (const TDueWord& word : schedule.due) {
        words.push_back(word.entry.Positive);
    }
    // rund is not in the list; schnell was due before klein.
    EXPECT_EQ(words, (std::vector<std::string>{"alt", "schnell", "klein"}));
    EXPECT_EQ(schedule.due[0].index, 1u);
    EXPECT_TRUE(schedule.due[0].withArticle);
    EXPECT_EQ(schedule.due[0].agreement, missed.agreement);
    EXPECT_EQ(schedule.due[0].reason, "Zuletzt am 2. Januar falsch beantwortet.");

    // The same word with another code is another list's word.
    EXPECT_TRUE(
        ScheduleWeaknesses(WeakWords(history), {}, {{"alt", "RR"}}, "2027-01-05").due.empty());
}

TEST(ScheduleTextTest, SaysWhenTheNextWordIsDue) {
    struct Case {
        std::optional<std::string> nextDue;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, "Es gibt nichts zu üben: Kein Wort dieser Wortliste wurde bisher falsch "
                       "beantwortet."},
        {"2027-01-06", "Heute ist kein Wort zum Üben fällig. Das nächste ist morgen fällig."},
        {"2027-03-01", "Heute ist kein Wort zum Üben fällig. Das nächste ist am 1. März fällig."},
        {"2028-01-02",
         "Heute ist kein Wort zum Üben fällig. Das nächste ist am 2. Januar 2028 fällig."},
    };
    for (const Case& c : cases) {
        TSchedule schedule;
        schedule.nextDue = c.nextDue;
        EXPECT_EQ(NothingDueText(schedule, "2027-01-05"), c.text);
    }
}

// The store's weak words, which it finds in its indexes, are those of its history.
TEST_F(ProgressTest, StoreKeepsTheBoxesOfItsHistory) {
    struct Given {
        int day;
        const char* word;
        bool right;
    };
    const Given given[] = {{1, "rund", false}, {1, "alt", false}, {1, "alt", true},
                           {1, "gut", true},   {2, "rund", true}, {2, "alt", false},
                           {3, "rund", true},  {3, "gut", false}, {3, "gut", true}};
    TProgressStore store(folder_, Clock());
    std::vector<TRecordedAnswer> history;
    for (const Given& answer : given) {
        SetDay(answer.day);
        const std::string code = std::string(answer.word) == "alt" ? "UU" : "RR";
        store.RecordAnswer(MakeAnswer(answer.word, code, Category::Regular, answer.right));
        history.push_back(TRecordedAnswer{now_.day,
                                          {answer.word, code},
                                          std::string(RuleGroupName::Regular),
                                          3,
                                          false,
                                          TAgreement{},
                                          answer.right});
    }
    const TAdjectives list{{"rund", "RR"}, {"alt", "UU"}, {"gut", "RR"}};
    for (const char* today : {"2027-01-03", "2027-01-04", "2027-01-05"}) {
        const auto words = [](const TSchedule& schedule) {
            std::vector<std::string> due;
            for (const TDueWord& word : schedule.due) {
                due.push_back(word.entry.Positive + " " + std::to_string(word.box) + " " +
                              word.due);
            }
            return due;
        };
        EXPECT_EQ(words(ScheduleWeaknesses(store, list, today)),
                  words(ScheduleWeaknesses(WeakWords(history), {}, list, today)))
            << today;
    }
    // alt in box 1 since the 2nd, gut in box 2 due on the 4th, rund in box 3 due on the 5th.
    EXPECT_EQ(ScheduleWeaknesses(store, list, "2027-01-05").due.size(), 3u);
    EXPECT_EQ(ScheduleWeaknesses(store, list, "2027-01-04").due.size(), 2u);
}

} // namespace
} // namespace gradung
