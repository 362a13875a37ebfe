// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/classify.h"

#include <gtest/gtest.h>
#include <string>

namespace gradung {
namespace {

struct EndingCase {
    const char* name;
    std::string positive;
    int32_t category;
    int32_t endingKind;
    std::string ending;
};

class ClassifyEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(ClassifyEndingTest, GivesCategoryKindAndEnding) {
    const EndingCase& c = GetParam();
    int32_t category = -1;
    int32_t endingKind = -1;
    std::string ending = "stale";
    ClassifyEnding(c.positive, category, endingKind, ending);
    EXPECT_EQ(category, c.category);
    EXPECT_EQ(endingKind, c.endingKind);
    EXPECT_EQ(ending, c.ending);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ClassifyEndingTest,
    testing::Values(EndingCase{"leise", "leise", Category::EndingE, EndingKind::None, ""},
                    EndingCase{"rege", "rege", Category::EndingE, EndingKind::None, ""},
                    EndingCase{"dunkel", "dunkel", Category::EndingEl, EndingKind::None, ""},
                    EndingCase{"teuer", "teuer", Category::EndingEr, EndingKind::None, ""},
                    EndingCase{"leer_is_regular", "leer", Category::Regular, EndingKind::None, ""},
                    EndingCase{"schnell", "schnell", Category::Regular, EndingKind::None, ""},
                    EndingCase{"falsch", "falsch", Category::Regular, EndingKind::None, ""},
                    EndingCase{"rund", "rund", Category::Est, EndingKind::Consonant, "d"},
                    EndingCase{"suess", "süß", Category::Est, EndingKind::Consonant, "ß"},
                    EndingCase{"blau", "blau", Category::Est, EndingKind::Diphthong, "au"},
                    EndingCase{"neu", "neu", Category::Est, EndingKind::Diphthong, "eu"},
                    EndingCase{"frei", "frei", Category::Est, EndingKind::Diphthong, "ei"},
                    EndingCase{"fix", "fix", Category::Est, EndingKind::Consonant, "x"},
                    EndingCase{"kurz", "kurz", Category::Est, EndingKind::Consonant, "z"},
                    EndingCase{"nass", "nass", Category::Est, EndingKind::Consonant, "s"},
                    EndingCase{"grotesk", "grotesk", Category::Est, EndingKind::Consonant, "sk"},
                    EndingCase{"frisch_is_regular", "frisch", Category::Regular, EndingKind::None,
                               ""},
                    // Short words: no last three characters, so a bare "er" is not "eer".
                    EndingCase{"bare_er", "er", Category::EndingEr, EndingKind::None, ""},
                    EndingCase{"bare_el", "el", Category::EndingEl, EndingKind::None, ""},
                    EndingCase{"bare_e", "e", Category::EndingE, EndingKind::None, ""},
                    EndingCase{"one_consonant", "t", Category::Est, EndingKind::Consonant, "t"},
                    EndingCase{"one_vowel", "u", Category::Regular, EndingKind::None, ""},
                    EndingCase{"empty", "", Category::Regular, EndingKind::None, ""},
                    // Upper case never matches the lower-case endings.
                    EndingCase{"upper_EL", "dunkEL", Category::Regular, EndingKind::None, ""},
                    EndingCase{"upper_ER", "teuER", Category::Regular, EndingKind::None, ""},
                    EndingCase{"upper_E", "leisE", Category::Regular, EndingKind::None, ""},
                    EndingCase{"upper_D", "RUND", Category::Regular, EndingKind::None, ""},
                    EndingCase{"upper_AU", "BLAU", Category::Regular, EndingKind::None, ""},
                    // A trailing blank is part of the word.
                    EndingCase{"trailing_blank", "rund ", Category::Regular, EndingKind::None, ""},
                    // A stray byte counts as a character of its own and ends nothing.
                    EndingCase{"stray_byte", "rund\xC3", Category::Regular, EndingKind::None, ""}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

constexpr int32_t kNone = 99; // outside every draw below

struct FitCase {
    const char* name;
    TAdjective entry;
    bool onlyComparable;
    int32_t fitsCategory; // kNone: fits no category
    int32_t endingKind;
    std::string ending;
};

class FitsCategoryTest : public testing::TestWithParam<FitCase> {};

// Every entry fits exactly the one category of its row, or none; out-of-range draws fit nothing.
TEST_P(FitsCategoryTest, FitsOnlyItsCategory) {
    const FitCase& c = GetParam();
    for (int32_t category = -1; category <= 8; ++category) {
        int32_t endingKind = -1;
        std::string ending = "stale";
        const bool fits = FitsCategory(category, c.entry, c.onlyComparable, endingKind, ending);
        EXPECT_EQ(fits, category == c.fitsCategory) << "category " << category;
        if (fits) {
            EXPECT_EQ(endingKind, c.endingKind);
            EXPECT_EQ(ending, c.ending);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FitsCategoryTest,
    testing::Values(
        FitCase{"leise", {"leise", "RR"}, false, Category::EndingE, EndingKind::None, ""},
        FitCase{"leer", {"leer", "RR"}, false, Category::Regular, EndingKind::None, ""},
        FitCase{"rund", {"rund", "RR"}, false, Category::Est, EndingKind::Consonant, "d"},
        FitCase{"suess", {"süß", "RR"}, false, Category::Est, EndingKind::Consonant, "ß"},
        FitCase{"neu", {"neu", "RR"}, false, Category::Est, EndingKind::Diphthong, "eu"},
        FitCase{"rund_only_comparable",
                {"rund", "RR"},
                true,
                Category::Est,
                EndingKind::Consonant,
                "d"},
        // The code decides; the ending is not looked at.
        FitCase{"grob_umlaut", {"grob", "UU"}, false, Category::Umlaut, EndingKind::None, ""},
        FitCase{
            "nass_optional_umlaut", {"nass", "UR"}, true, Category::Umlaut, EndingKind::None, ""},
        FitCase{"gut_irregular", {"gut", "II"}, true, Category::Irregular, EndingKind::None, ""},
        FitCase{"tot", {"tot", "NR"}, false, Category::NotComparable, EndingKind::None, ""},
        FitCase{"tot_only_comparable", {"tot", "NR"}, true, kNone, EndingKind::None, ""},
        FitCase{"N_second_letter_ignored",
                {"tot", "N?"},
                false,
                Category::NotComparable,
                EndingKind::None,
                ""},
        FitCase{"optimal", {"optimal", "nR"}, false, Category::Regular, EndingKind::None, ""},
        FitCase{"optimal_only_comparable", {"optimal", "nR"}, true, kNone, EndingKind::None, ""},
        FitCase{"n_code_keeps_ending",
                {"rund", "nx"},
                false,
                Category::Est,
                EndingKind::Consonant,
                "d"},
        // Codes are compared exactly; anything unknown is never asked.
        FitCase{"lower_rr", {"schnell", "rr"}, false, kNone, EndingKind::None, ""},
        FitCase{"lower_ii", {"gut", "ii"}, false, kNone, EndingKind::None, ""},
        FitCase{"lower_uu", {"grob", "uu"}, false, kNone, EndingKind::None, ""},
        FitCase{"other_capitals", {"schnell", "XY"}, false, kNone, EndingKind::None, ""},
        FitCase{"empty_code", {"schnell", ""}, false, kNone, EndingKind::None, ""},
        FitCase{"code_with_blank", {"schnell", "R "}, false, kNone, EndingKind::None, ""}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gradung
