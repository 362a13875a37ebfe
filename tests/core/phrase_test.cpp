// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/phrase.h"

#include <gtest/gtest.h>
#include <string>

namespace gradung {
namespace {

struct PhraseCase {
    std::string stem;
    bool withArticle;
    std::string article;
    std::string phrase;
};

class SuperlativePhraseTest : public testing::TestWithParam<PhraseCase> {};

TEST_P(SuperlativePhraseTest, BuildsThePhraseTheLearnerTypes) {
    const PhraseCase& c = GetParam();
    EXPECT_EQ(SuperlativePhrase(c.stem, c.withArticle, c.article), c.phrase);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, SuperlativePhraseTest,
    testing::Values(
        PhraseCase{"schnellst", false, "der", "am schnellsten"},
        // Without article the plural marker plays no part.
        PhraseCase{"schnellst", false, "die*", "am schnellsten"},
        PhraseCase{"schnellst", true, "der", "der schnellste"},
        PhraseCase{"schnellst", true, "die", "die schnellste"},
        PhraseCase{"schnellst", true, "das", "das schnellste"},
        PhraseCase{"schnellst", true, "die*", "die schnellsten"},
        PhraseCase{"best", false, "", "am besten"},
        PhraseCase{"höchst", true, "das", "das höchste"},
        PhraseCase{"blindest", true, "die*", "die blindesten"},
        PhraseCase{"trägst", true, "der", "der trägste"},
        PhraseCase{"freiest", true, "die*", "die freiesten"},
        // Only the exact marker means plural; any other article is put in front unchanged.
        PhraseCase{"schnellst", true, "Die*", "Die* schnellste"},
        PhraseCase{"schnellst", true, "die* ", "die*  schnellste"},
        // The placeholder stem of an irregular word missing from its table.
        PhraseCase{"?", false, "", "am ?en"}, PhraseCase{"?", true, "der", "der ?e"}));

} // namespace
} // namespace gradung
