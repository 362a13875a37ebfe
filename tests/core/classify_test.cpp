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
    testing::Values(
        EndingCase{"leise", "leise", 1, 0, ""}, EndingCase{"rege", "rege", 1, 0, ""},
        EndingCase{"dunkel", "dunkel", 2, 0, ""}, EndingCase{"teuer", "teuer", 3, 0, ""},
        EndingCase{"leer_is_regular", "leer", 0, 0, ""}, EndingCase{"schnell", "schnell", 0, 0, ""},
        EndingCase{"falsch", "falsch", 0, 0, ""}, EndingCase{"rund", "rund", 4, 1, "d"},
        EndingCase{"suess", "süß", 4, 1, "ß"}, EndingCase{"blau", "blau", 4, 2, "au"},
        EndingCase{"neu", "neu", 4, 2, "eu"}, EndingCase{"frei", "frei", 4, 2, "ei"},
        EndingCase{"fix", "fix", 4, 1, "x"}, EndingCase{"kurz", "kurz", 4, 1, "z"},
        EndingCase{"nass", "nass", 4, 1, "s"}, EndingCase{"grotesk", "grotesk", 4, 1, "sk"},
        EndingCase{"frisch_is_regular", "frisch", 0, 0, ""},
        // Short words: no last three characters, so a bare "er" is not "eer".
        EndingCase{"bare_er", "er", 3, 0, ""}, EndingCase{"bare_el", "el", 2, 0, ""},
        EndingCase{"bare_e", "e", 1, 0, ""}, EndingCase{"one_consonant", "t", 4, 1, "t"},
        EndingCase{"one_vowel", "u", 0, 0, ""}, EndingCase{"empty", "", 0, 0, ""},
        // Upper case never matches the lower-case endings.
        EndingCase{"upper_EL", "dunkEL", 0, 0, ""}, EndingCase{"upper_ER", "teuER", 0, 0, ""},
        EndingCase{"upper_E", "leisE", 0, 0, ""}, EndingCase{"upper_D", "RUND", 0, 0, ""},
        EndingCase{"upper_AU", "BLAU", 0, 0, ""},
        // A trailing blank is part of the word.
        EndingCase{"trailing_blank", "rund ", 0, 0, ""},
        // A stray byte counts as a character of its own and ends nothing.
        EndingCase{"stray_byte", "rund\xC3", 0, 0, ""}),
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
    testing::Values(FitCase{"leise", {"leise", "RR"}, false, 1, 0, ""},
                    FitCase{"leer", {"leer", "RR"}, false, 0, 0, ""},
                    FitCase{"rund", {"rund", "RR"}, false, 4, 1, "d"},
                    FitCase{"suess", {"süß", "RR"}, false, 4, 1, "ß"},
                    FitCase{"neu", {"neu", "RR"}, false, 4, 2, "eu"},
                    FitCase{"rund_only_comparable", {"rund", "RR"}, true, 4, 1, "d"},
                    // The code decides; the ending is not looked at.
                    FitCase{"grob_umlaut", {"grob", "UU"}, false, 5, 0, ""},
                    FitCase{"nass_optional_umlaut", {"nass", "UR"}, true, 5, 0, ""},
                    FitCase{"gut_irregular", {"gut", "II"}, true, 6, 0, ""},
                    FitCase{"tot", {"tot", "NR"}, false, 7, 0, ""},
                    FitCase{"tot_only_comparable", {"tot", "NR"}, true, kNone, 0, ""},
                    FitCase{"N_second_letter_ignored", {"tot", "N?"}, false, 7, 0, ""},
                    FitCase{"optimal", {"optimal", "nR"}, false, 0, 0, ""},
                    FitCase{"optimal_only_comparable", {"optimal", "nR"}, true, kNone, 0, ""},
                    FitCase{"n_code_keeps_ending", {"rund", "nx"}, false, 4, 1, "d"},
                    // Codes are compared exactly; anything unknown is never asked.
                    FitCase{"lower_rr", {"schnell", "rr"}, false, kNone, 0, ""},
                    FitCase{"lower_ii", {"gut", "ii"}, false, kNone, 0, ""},
                    FitCase{"lower_uu", {"grob", "uu"}, false, kNone, 0, ""},
                    FitCase{"other_capitals", {"schnell", "XY"}, false, kNone, 0, ""},
                    FitCase{"empty_code", {"schnell", ""}, false, kNone, 0, ""},
                    FitCase{"code_with_blank", {"schnell", "R "}, false, kNone, 0, ""}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gradung
