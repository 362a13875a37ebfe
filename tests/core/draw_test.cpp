// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of a question: the odds of the categories, the search of an unasked entry that fits,
// the give-up after 201 candidates, whether any question is left, gender and number, and the
// order of a repeat.
#include "chance_script.h"
#include "quiz/quiz.h"
#include "rules/classify.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gradung {
namespace {

// The values of runs, each a value and how many times it comes in a row.
std::vector<int32_t> Runs(std::initializer_list<std::pair<int32_t, std::size_t>> runs) {
    std::vector<int32_t> values;
    for (const auto& [value, times] : runs) {
        values.insert(values.end(), times, value);
    }
    return values;
}

// What DrawQuestion gives.
struct TDrawn {
    int32_t category = -1;
    int32_t adjective = -1;
    int32_t endingKind = -1;
    std::string ending = "stale";
};

TDrawn Draw(const TChance& chance, const TAdjectives& list, const std::vector<bool>& asked,
            bool testOnlyComparable, bool onlyComparable, bool allCases = false) {
    TDrawn drawn;
    DrawQuestion(chance, list, asked, testOnlyComparable, onlyComparable, allCases, drawn.category,
                 drawn.adjective, drawn.endingKind, drawn.ending);
    return drawn;
}

// How often each category comes from draws draws, as a share of them.
std::map<int32_t, double> CategoryShares(bool testOnlyComparable, int draws) {
    TRandom random(20261222);
    const TChance chance(random);
    std::map<int32_t, double> shares;
    for (int i = 0; i < draws; ++i) {
        shares[DrawCategory(chance, testOnlyComparable)] += 1.0 / draws;
    }
    return shares;
}

// The shares of 140,000 draws from a fixed seed lie within 0.003 of their odds (three standard
// deviations or more); a regular category drawn as often as the others, or twice as often, misses
// by more than 0.05.
TEST(DrawCategory, TheRegularCategoryComesHalfAsOftenAsEachOther) {
    constexpr double kTolerance = 0.003;
    const std::map<int32_t, double> comparable = CategoryShares(true, 140'000);
    EXPECT_NEAR(comparable.at(Category::Regular), 1.0 / 13, kTolerance);
    for (int32_t category = Category::EndingE; category <= Category::Irregular; ++category) {
        EXPECT_NEAR(comparable.at(category), 2.0 / 13, kTolerance) << category;
    }
    EXPECT_EQ(comparable.count(Category::NotComparable), 0u);
    EXPECT_EQ(comparable.size(), 7u);

    const std::map<int32_t, double> all = CategoryShares(false, 140'000);
    EXPECT_NEAR(all.at(Category::Regular), 1.0 / 14, kTolerance);
    for (int32_t category = Category::EndingE; category <= Category::Irregular; ++category) {
        EXPECT_NEAR(all.at(category), 1.0 / 7, kTolerance) << category;
    }
    EXPECT_NEAR(all.at(Category::NotComparable), 1.0 / 14, kTolerance);
    EXPECT_EQ(all.size(), 8u);
}

// One word of each category, a colloquial one, and two that are never asked.
const TAdjectives kEveryCategory = {{"schnell", "RR"}, {"leise", "RR"}, {"dunkel", "RR"},
                                    {"teuer", "RR"},   {"blau", "RR"},  {"alt", "UU"},
                                    {"gut", "II"},     {"tot", "NN"},   {"optimal", "nR"},
                                    {"klein", "rr"},   {"", "RR"}};

// A seeded source that throws after a million draws, where a draw has failed to end.
TChance Bounded(TRandom& random) {
    return TChance([&random, draws = 0](int32_t bound) mutable {
        if (++draws > 1'000'000) {
            throw std::runtime_error("the draw does not end");
        }
        return random.Random(bound);
    });
}

TEST(DrawQuestion, AsksEveryEntryThatFitsOnceWithItsCategoryThenNoneIsLeft) {
    TRandom random(7);
    const TChance chance = Bounded(random);
    std::vector<bool> asked(kEveryCategory.size(), false);
    std::vector<int32_t> asks;
    while (AnyQuestionLeft(kEveryCategory, asked, false, false, false)) {
        TDrawn drawn;
        ASSERT_NO_THROW(drawn = Draw(chance, kEveryCategory, asked, false, false));
        const TAdjective& entry = kEveryCategory.at(static_cast<std::size_t>(drawn.adjective));
        SCOPED_TRACE(entry.Positive);
        ASSERT_FALSE(asked[drawn.adjective]);
        int32_t endingKind = 0;
        std::string ending;
        EXPECT_EQ(drawn.category, FittingCategory(entry, false, endingKind, ending));
        EXPECT_EQ(drawn.endingKind, endingKind);
        EXPECT_EQ(drawn.ending, ending);
        asked[drawn.adjective] = true;
        asks.push_back(drawn.adjective);
        ASSERT_LE(asks.size(), kEveryCategory.size());
    }
    std::sort(asks.begin(), asks.end());
    EXPECT_EQ(asks, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// "Nur steigerbare Adjektive" switched on during a test that started without it: the category
// draw still gives NotComparable, whose words the check mark now refuses. After 201 of them the
// category is drawn anew.
TEST(DrawQuestion, GivesUpACategoryAfter201Candidates) {
    const TAdjectives list = {{"tot", "NN"}, {"schnell", "RR"}};
    const std::vector<bool> asked(list.size(), false);
    // NotComparable; tot 201 times; Regular; schnell.
    TScript script(Runs({{13, 1}, {0, 201}, {0, 1}, {1, 1}}));
    TDrawn drawn;
    ASSERT_NO_THROW(drawn = Draw(script.Chance(), list, asked, false, true));
    EXPECT_EQ(drawn.category, Category::Regular);
    EXPECT_EQ(drawn.adjective, 1);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.bounds, Runs({{14, 1}, {2, 201}, {14, 1}, {2, 1}}));
}

// An asked entry is drawn again at once and does not count as a candidate: the 201st unasked
// candidate is still tested.
TEST(DrawQuestion, PassesOverAskedEntriesUncounted) {
    const TAdjectives list = {{"schnell", "RR"}, {"klein", "RR"}, {"gut", "II"}};
    const std::vector<bool> asked = {true, false, false};
    // Irregular; klein 200 times; schnell, asked, 5 times; gut.
    TScript script(Runs({{12, 1}, {1, 200}, {0, 5}, {2, 1}}));
    TDrawn drawn;
    ASSERT_NO_THROW(drawn = Draw(script.Chance(), list, asked, true, false));
    EXPECT_EQ(drawn.category, Category::Irregular);
    EXPECT_EQ(drawn.adjective, 2);
    EXPECT_TRUE(script.Done());
}

// A list, its asked flags, the running test's setting and the check mark; whether the draw can
// end.
struct LeftCase {
    const char* name;
    TAdjectives list;
    std::vector<bool> asked;
    bool testOnlyComparable;
    bool onlyComparable;
    bool left;
    bool allCases = false;
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << c.name;
}

class AnyQuestionLeftTest : public testing::TestWithParam<LeftCase> {};

TEST_P(AnyQuestionLeftTest, OnlyWhereAnUnaskedEntryFitsACategoryTheDrawGives) {
    const LeftCase& c = GetParam();
    EXPECT_EQ(AnyQuestionLeft(c.list, c.asked, c.testOnlyComparable, c.onlyComparable, c.allCases),
              c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AnyQuestionLeftTest,
    testing::Values(
        LeftCase{"EmptyList", {}, {}, false, false, false},
        LeftCase{"OnlyEmptyWords", {{"", "RR"}, {"", "II"}}, {false, false}, false, false, false},
        // A word with a control character or bytes that are no text cannot be typed.
        LeftCase{"OnlyUnaskableWords",
                 {{"sch\tnell", "RR"}, {"gr\xFC", "RR"}},
                 {false, false},
                 false,
                 false,
                 false},
        LeftCase{"OneUnasked", {{"gut", "II"}, {"alt", "UU"}}, {true, false}, false, false, true},
        LeftCase{
            "EveryEntryAsked", {{"gut", "II"}, {"alt", "UU"}}, {true, true}, false, false, false},
        // After a failed load the list may hold entries but there are no flags.
        LeftCase{"NoAskedFlags", {{"gut", "II"}}, {}, false, false, false},
        LeftCase{
            "NoKnownCode", {{"gut", "XX"}, {"alt", "uu"}}, {false, false}, false, false, false},
        LeftCase{"NotComparable", {{"tot", "NN"}}, {false}, false, false, true},
        // The check mark refuses the N and n words at once ...
        LeftCase{"CheckMarkRefusesNAndN",
                 {{"tot", "NN"}, {"optimal", "nR"}},
                 {false, false},
                 false,
                 true,
                 false},
        // ... and a test begun with the setting leaves NotComparable out of the draw.
        LeftCase{"TestLeavesNotComparableOut", {{"tot", "NN"}}, {false}, true, false, false},
        LeftCase{
            "ColloquialInTestWithoutCheckMark", {{"optimal", "nR"}}, {false}, true, false, true},
        // In every case, the words whose forms do not decline are out ...
        LeftCase{"NoDeclinedFormsInEveryCase",
                 {{"viel", "II"}, {"gern", "II"}, {"gerne", "II"}},
                 {false, false, false},
                 false,
                 false,
                 false,
                 true},
        // ... and a word that cannot be compared can still be asked: both fields stay empty.
        LeftCase{"NotComparableInEveryCase", {{"tot", "NN"}}, {false}, false, false, true, true}),
    [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

TEST(DrawAgreement, GenderOnlyWithTheArticleNumberAlwaysThePluralOneTimeInFive) {
    TScript without({0});
    EXPECT_TRUE(DrawAgreement(without.Chance(), false, std::nullopt).plural);
    EXPECT_EQ(without.bounds, (std::vector<int32_t>{5}));

    TScript with({2, 3});
    const TAgreement agreement = DrawAgreement(with.Chance(), true, std::nullopt);
    EXPECT_EQ(agreement.gender, Gender::Neuter);
    EXPECT_FALSE(agreement.plural);
    EXPECT_EQ(with.bounds, (std::vector<int32_t>{3, 5}));
}

// In every case a word whose forms do not decline is passed over as an asked one is.
TEST(DrawQuestion, InEveryCasePassesOverWordsWhoseFormsDoNotDecline) {
    const TAdjectives list = {{"viel", "II"}, {"gut", "II"}, {"gern", "II"}};
    const std::vector<bool> asked(list.size(), false);
    // Irregular; viel, gern, viel; gut.
    TScript script({11, 0, 2, 0, 1});
    TDrawn drawn;
    ASSERT_NO_THROW(drawn = Draw(script.Chance(), list, asked, false, false, true));
    EXPECT_EQ(drawn.category, Category::Irregular);
    EXPECT_EQ(drawn.adjective, 1);
    EXPECT_TRUE(script.Done());
}

// The case comes after the number, so that the draws before it are those of the other settings;
// the gender is drawn for it with the superlative's article set or not.
TEST(DrawAgreement, InEveryCaseGenderNumberAndCase) {
    for (const bool withArticle : {false, true}) {
        TScript script({1, 0, 3});
        const TAgreement agreement =
            DrawAgreement(script.Chance(), withArticle, CaseArticle::Definite);
        EXPECT_EQ(agreement, (TAgreement{Gender::Feminine, true, GrammaticalCase::Genitive}));
        EXPECT_EQ(script.bounds, (std::vector<int32_t>{3, 5, 4}));
    }
}

// After a possessive, which one is drawn last, one of four, so that the draws before it are those
// of the definite article's test; without an article nothing more is drawn.
TEST(DrawAgreement, InEveryCaseThePossessiveLast) {
    TScript possessive({2, 4, 1, 3});
    EXPECT_EQ(DrawAgreement(possessive.Chance(), false, CaseArticle::Possessive),
              (TAgreement{Gender::Neuter, false, GrammaticalCase::Accusative,
                          CaseArticle::Possessive, 3}));
    EXPECT_EQ(possessive.bounds, (std::vector<int32_t>{3, 5, 4, 4}));

    TScript none({2, 4, 1});
    EXPECT_EQ(DrawAgreement(none.Chance(), true, CaseArticle::None),
              (TAgreement{Gender::Neuter, false, GrammaticalCase::Accusative, CaseArticle::None}));
    EXPECT_TRUE(none.Done());
}

// Every order of three mistakes about as often as each other: a shuffle that draws from the whole
// range at each step favours some orders by a quarter.
TEST(RepeatOrder, AsksEachMistakeOnceInAnyOrderAlike) {
    const std::vector<TMistake> mistakes = {{{0, Category::Irregular, EndingKind::None, ""}, "a"},
                                            {{1, Category::Regular, EndingKind::None, ""}, "b"},
                                            {{2, Category::Est, EndingKind::Consonant, "d"}, "c"}};
    TRandom random(3);
    std::map<std::string, int> orders;
    constexpr int kRounds = 60'000;
    for (int round = 0; round < kRounds; ++round) {
        std::string order;
        for (const TMistake& mistake : RepeatOrder(random, mistakes)) {
            order += mistake.rightForms;
        }
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(count, kRounds / 6, kRounds / 6 / 20) << order;
    }
    const std::vector<TMistake> one = RepeatOrder(random, {mistakes[2]});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].question.ending, "d");
    EXPECT_TRUE(RepeatOrder(random, {}).empty());
}

} // namespace
} // namespace gradung
