// The accepted answer of a question: the builder's forms as the learner types them, with "am" or
// with the article of the drawn gender and number, and what a colloquial word accepts.
#include "quiz/answer.h"
#include "rules/classify.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace gradung {
namespace {

const std::string kColloquial =
    "\r\nAußer in der Umgangssprache ist dieses Adjektiv nicht steigerbar.";
const std::string kIrregular =
    "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung haben.";

struct AnswerCase {
    const char* name;
    const char* word;
    const char* code;
    bool withArticle;
    TAgreement agreement;
    std::string comparative, superlative, comparative2, superlative2;
    std::string explanationEnd;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class AcceptedAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AcceptedAnswerTest, GivesTheFormsTheLearnerTypes) {
    const AnswerCase& c = GetParam();
    const TAdjective entry{c.word, c.code};
    int32_t endingKind = 0;
    std::string ending;
    const int32_t category = FittingCategory(entry, false, endingKind, ending);
    ASSERT_GE(category, 0);
    std::string comparative = "stale", superlative = "stale", comparative2 = "stale",
                superlative2 = "stale", explanation = "stale";
    AcceptedAnswer(entry, category, endingKind, ending, c.withArticle, c.agreement, comparative,
                   superlative, comparative2, superlative2, explanation);
    EXPECT_EQ(comparative, c.comparative);
    EXPECT_EQ(superlative, c.superlative);
    EXPECT_EQ(comparative2, c.comparative2);
    EXPECT_EQ(superlative2, c.superlative2);
    EXPECT_TRUE(explanation.ends_with(c.explanationEnd)) << explanation;
}

const TAgreement kMasculine{Gender::Masculine, false};
const TAgreement kFeminine{Gender::Feminine, false};
const TAgreement kNeuter{Gender::Neuter, false};
const TAgreement kFemininePlural{Gender::Feminine, true};
const TAgreement kNeuterPlural{Gender::Neuter, true};

INSTANTIATE_TEST_SUITE_P(
    Answers, AcceptedAnswerTest,
    testing::Values(
        AnswerCase{"WithoutArticle", "gut", "II", false, kNeuter, "besser", "am besten", "besser",
                   "am besten", kIrregular},
        AnswerCase{"Masculine", "gut", "II", true, kMasculine, "besser", "der beste", "besser",
                   "der beste", kIrregular},
        AnswerCase{"Feminine", "gut", "II", true, kFeminine, "besser", "die beste", "besser",
                   "die beste", kIrregular},
        AnswerCase{"Neuter", "gut", "II", true, kNeuter, "besser", "das beste", "besser",
                   "das beste", kIrregular},
        // The plural has one form whatever the gender.
        AnswerCase{"PluralOfAnyGender", "gut", "II", true, kNeuterPlural, "besser", "die besten",
                   "besser", "die besten", kIrregular},
        AnswerCase{"PluralWithoutArticle", "gut", "II", false, kFemininePlural, "besser",
                   "am besten", "besser", "am besten", kIrregular},
        AnswerCase{"TwoForms", "nass", "UR", true, kMasculine, "nässer", "der nässeste", "nasser",
                   "der nasseste", "Der Superlativ hat das Suffix -est."},
        // A colloquial word accepts the empty answer, and the explanation says why on a line of
        // its own; the empty second superlative gets no phrase.
        AnswerCase{"Colloquial", "optimal", "nR", false, kMasculine, "optimaler", "am optimalsten",
                   "", "", kColloquial},
        AnswerCase{"ColloquialWithArticle", "optimal", "nR", true, kFemininePlural, "optimaler",
                   "die optimalsten", "", "", kColloquial},
        // Of two forms the builder gives, a colloquial word keeps the usual one, and says so.
        AnswerCase{"ColloquialOfTwoForms", "einwandfrei", "nR", false, kMasculine, "einwandfreier",
                   "am einwandfreiesten", "", "",
                   kColloquial + " Hier gilt nur die übliche der beiden Formen."},
        AnswerCase{"ColloquialShortComparativeToo", "vollkommen", "nR", false, kMasculine,
                   "vollkommener", "am vollkommensten", "", "",
                   kColloquial + " Hier gilt nur die übliche der beiden Formen."},
        // Any code beginning with n, whatever its category; its ending goes to the builder.
        AnswerCase{"ColloquialEst", "rund", "nx", false, kMasculine, "runder", "am rundesten", "",
                   "", kColloquial},
        AnswerCase{"NotComparable", "tot", "NN", true, kMasculine, "", "", "", "",
                   "Dieses Adjektiv ist nicht steigerbar."}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(AgreementText, NamesGenderAndNumber) {
    EXPECT_EQ(AgreementText(kMasculine), "männlich, Einzahl");
    EXPECT_EQ(AgreementText(kFeminine), "weiblich, Einzahl");
    EXPECT_EQ(AgreementText(kNeuter), "sächlich, Einzahl");
    EXPECT_EQ(AgreementText(kNeuterPlural), "sächlich, Mehrzahl");
}

} // namespace
} // namespace gradung
