// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted answer of a question: the builder's forms as the learner types them, with "am", with
// the article of the drawn gender and number, or both forms in a noun phrase of the drawn case
// after the definite article, a possessive or none, and what a colloquial word accepts.
#include "quiz/answer.h"
#include "rules/classify.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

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
    const std::optional<int32_t> fitting = FittingCategory(entry, false, endingKind, ending);
    ASSERT_TRUE(fitting);
    const int32_t category = *fitting;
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

// In every case: both forms, first and second, take the definite article of the case, gender and
// number, and the weak ending, -e in the nominative singular and the accusative singular feminine
// and neuter, -en elsewhere; the explanation ends with that rule.
const std::string kWeakEnding = "\r\nNach dem bestimmten Artikel endet das Adjektiv im Nominativ "
                                "Einzahl und im Akkusativ Einzahl (weiblich, sächlich) auf -e, "
                                "sonst auf -en.";
const std::string kRegularWithEnding =
    "Komparativ: Suffix = -er; Superlativ: Suffix = -st. " + kWeakEnding;

TAgreement Singular(int32_t grammaticalCase, int32_t gender) {
    return {gender, false, grammaticalCase};
}
// The plural has one form whatever the gender drawn.
TAgreement Plural(int32_t grammaticalCase, int32_t gender) {
    return {gender, true, grammaticalCase};
}

using namespace GrammaticalCase;
using namespace Gender;

INSTANTIATE_TEST_SUITE_P(
    EveryCase, AcceptedAnswerTest,
    testing::Values(
        AnswerCase{"NomMasculine", "schnell", "RR", false, Singular(Nominative, Masculine),
                   "der schnellere", "der schnellste", "der schnellere", "der schnellste",
                   kRegularWithEnding},
        AnswerCase{"NomFeminine", "schnell", "RR", false, Singular(Nominative, Feminine),
                   "die schnellere", "die schnellste", "die schnellere", "die schnellste",
                   kRegularWithEnding},
        AnswerCase{"NomNeuter", "schnell", "RR", false, Singular(Nominative, Neuter),
                   "das schnellere", "das schnellste", "das schnellere", "das schnellste",
                   kRegularWithEnding},
        AnswerCase{"NomPlural", "schnell", "RR", false, Plural(Nominative, Masculine),
                   "die schnelleren", "die schnellsten", "die schnelleren", "die schnellsten",
                   kRegularWithEnding},
        AnswerCase{"AccMasculine", "schnell", "RR", false, Singular(Accusative, Masculine),
                   "den schnelleren", "den schnellsten", "den schnelleren", "den schnellsten",
                   kRegularWithEnding},
        AnswerCase{"AccFeminine", "schnell", "RR", false, Singular(Accusative, Feminine),
                   "die schnellere", "die schnellste", "die schnellere", "die schnellste",
                   kRegularWithEnding},
        AnswerCase{"AccNeuter", "schnell", "RR", false, Singular(Accusative, Neuter),
                   "das schnellere", "das schnellste", "das schnellere", "das schnellste",
                   kRegularWithEnding},
        AnswerCase{"AccPlural", "schnell", "RR", false, Plural(Accusative, Neuter),
                   "die schnelleren", "die schnellsten", "die schnelleren", "die schnellsten",
                   kRegularWithEnding},
        AnswerCase{"DatMasculine", "schnell", "RR", false, Singular(Dative, Masculine),
                   "dem schnelleren", "dem schnellsten", "dem schnelleren", "dem schnellsten",
                   kRegularWithEnding},
        AnswerCase{"DatFeminine", "schnell", "RR", false, Singular(Dative, Feminine),
                   "der schnelleren", "der schnellsten", "der schnelleren", "der schnellsten",
                   kRegularWithEnding},
        AnswerCase{"DatNeuter", "schnell", "RR", false, Singular(Dative, Neuter), "dem schnelleren",
                   "dem schnellsten", "dem schnelleren", "dem schnellsten", kRegularWithEnding},
        AnswerCase{"DatPlural", "schnell", "RR", false, Plural(Dative, Feminine), "den schnelleren",
                   "den schnellsten", "den schnelleren", "den schnellsten", kRegularWithEnding},
        AnswerCase{"GenMasculine", "schnell", "RR", false, Singular(Genitive, Masculine),
                   "des schnelleren", "des schnellsten", "des schnelleren", "des schnellsten",
                   kRegularWithEnding},
        AnswerCase{"GenFeminine", "schnell", "RR", false, Singular(Genitive, Feminine),
                   "der schnelleren", "der schnellsten", "der schnelleren", "der schnellsten",
                   kRegularWithEnding},
        AnswerCase{"GenNeuter", "schnell", "RR", false, Singular(Genitive, Neuter),
                   "des schnelleren", "des schnellsten", "des schnelleren", "des schnellsten",
                   kRegularWithEnding},
        AnswerCase{"GenPlural", "schnell", "RR", false, Plural(Genitive, Masculine),
                   "der schnelleren", "der schnellsten", "der schnelleren", "der schnellsten",
                   kRegularWithEnding},
        // The case decides, whether the superlative alone is set to take the article or not.
        AnswerCase{"DatPluralWithArticleSet", "schnell", "RR", true, Plural(Dative, Neuter),
                   "den schnelleren", "den schnellsten", "den schnelleren", "den schnellsten",
                   kRegularWithEnding},
        // Each rule category, the second forms with the article as well.
        AnswerCase{"EndingE", "leise", "RR", false, Singular(Accusative, Feminine), "die leisere",
                   "die leiseste", "die leisere", "die leiseste", kWeakEnding},
        AnswerCase{"EndingEl", "dunkel", "RR", false, Singular(Dative, Masculine), "dem dunkleren",
                   "dem dunkelsten", "dem dunkleren", "dem dunkelsten", kWeakEnding},
        AnswerCase{"EndingEr", "teuer", "RR", false, Plural(Genitive, Neuter), "der teureren",
                   "der teuersten", "der teureren", "der teuersten", kWeakEnding},
        AnswerCase{"ShortSecondComparative", "trocken", "RR", false, Singular(Nominative, Neuter),
                   "das trockenere", "das trockenste", "das trocknere", "das trockenste",
                   kWeakEnding},
        AnswerCase{"EstAfterD", "rund", "RR", false, Singular(Accusative, Masculine),
                   "den runderen", "den rundesten", "den runderen", "den rundesten", kWeakEnding},
        AnswerCase{"EstOrSt", "gebildet", "RR", false, Singular(Dative, Feminine),
                   "der gebildeteren", "der gebildetsten", "der gebildeteren", "der gebildetesten",
                   kWeakEnding},
        AnswerCase{"Diphthong", "blau", "RR", false, Singular(Nominative, Masculine), "der blauere",
                   "der blaueste", "der blauere", "der blauste", kWeakEnding},
        AnswerCase{"UmlautRequired", "alt", "UU", false, Singular(Genitive, Masculine),
                   "des älteren", "des ältesten", "des älteren", "des ältesten", kWeakEnding},
        AnswerCase{"UmlautAllowed", "nass", "UR", false, Singular(Accusative, Neuter),
                   "das nässere", "das nässeste", "das nassere", "das nasseste", kWeakEnding},
        AnswerCase{"PlainFirstUmlautAllowed", "nass", "RU", false, Plural(Genitive, Feminine),
                   "der nasseren", "der nassesten", "der nässeren", "der nässesten", kWeakEnding},
        AnswerCase{"UmlautAndT", "groß", "UU", false, Plural(Dative, Masculine), "den größeren",
                   "den größten", "den größeren", "den größten", kWeakEnding},
        AnswerCase{"Irregular", "gut", "II", false, Singular(Nominative, Feminine), "die bessere",
                   "die beste", "die bessere", "die beste", kIrregular + kWeakEnding},
        AnswerCase{"IrregularPlural", "hoch", "II", false, Plural(Accusative, Feminine),
                   "die höheren", "die höchsten", "die höheren", "die höchsten",
                   kIrregular + kWeakEnding},
        // A colloquial word's empty second forms stay empty; both sentences follow the rule's.
        AnswerCase{"Colloquial", "optimal", "nR", false, Singular(Dative, Neuter),
                   "dem optimaleren", "dem optimalsten", "", "", kColloquial + kWeakEnding},
        // Nothing to decline, nothing to say about the ending.
        AnswerCase{"NotComparable", "tot", "NN", false, Singular(Genitive, Feminine), "", "", "",
                   "", "Dieses Adjektiv ist nicht steigerbar."}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// After a possessive and without an article: the mixed and the strong declension, every accepted
// form of a word with two, and the rule of the ending with the word's comparative as its example.
TAgreement After(int32_t possessive, TAgreement agreement) {
    agreement.article = CaseArticle::Possessive;
    agreement.possessive = possessive;
    return agreement;
}
TAgreement WithoutArticle(TAgreement agreement) {
    agreement.article = CaseArticle::None;
    return agreement;
}
constexpr int32_t kMein = 0, kDein = 1, kSein = 2, kIhr = 3;

INSTANTIATE_TEST_SUITE_P(
    OtherArticles, AcceptedAnswerTest,
    testing::Values(
        AnswerCase{"PossessiveWithoutEnding", "schnell", "RR", false,
                   After(kMein, Singular(Nominative, Masculine)), "mein schnellerer",
                   "mein schnellster", "mein schnellerer", "mein schnellster",
                   "\r\nNach einem Artikelwort ohne Endung zeigt das Adjektiv die Endung selbst: "
                   "der → mein schnellerer."},
        AnswerCase{"PossessiveWithoutEndingNeuter", "schnell", "RR", false,
                   After(kIhr, Singular(Accusative, Neuter)), "ihr schnelleres", "ihr schnellstes",
                   "ihr schnelleres", "ihr schnellstes", ": das → ihr schnelleres."},
        AnswerCase{"PossessiveWithEnding", "schnell", "RR", false,
                   After(kSein, Singular(Dative, Masculine)), "seinem schnelleren",
                   "seinem schnellsten", "seinem schnelleren", "seinem schnellsten",
                   "\r\nNach einem Artikelwort mit Endung endet das Adjektiv wie nach dem "
                   "bestimmten Artikel: dem schnelleren → seinem schnelleren."},
        AnswerCase{"PossessivePlural", "gut", "II", false, After(kDein, Plural(Nominative, Neuter)),
                   "deine besseren", "deine besten", "deine besseren", "deine besten",
                   ": die besseren → deine besseren."},
        AnswerCase{"PossessiveTwoComparatives", "trocken", "RR", false,
                   After(kIhr, Singular(Genitive, Feminine)), "ihrer trockeneren",
                   "ihrer trockensten", "ihrer trockneren", "ihrer trockensten",
                   ": der trockeneren → ihrer trockeneren."},
        AnswerCase{"StrongDative", "schnell", "RR", false,
                   WithoutArticle(Singular(Dative, Masculine)), "schnellerem", "schnellstem",
                   "schnellerem", "schnellstem",
                   "\r\nOhne Artikel zeigt das Adjektiv die Endung des Artikels: dem → "
                   "schnellerem."},
        // The strong declension's one exception, and the rule says so.
        AnswerCase{"StrongGenitiveNeuter", "schnell", "RR", false,
                   WithoutArticle(Singular(Genitive, Neuter)), "schnelleren", "schnellsten",
                   "schnelleren", "schnellsten",
                   "\r\nOhne Artikel zeigt das Adjektiv die Endung des Artikels, nur im Genitiv "
                   "Einzahl (männlich, sächlich) endet es auf -en statt auf -es: des → "
                   "schnelleren."},
        AnswerCase{"StrongTwoSuperlatives", "blau", "RR", false,
                   WithoutArticle(Singular(Nominative, Neuter)), "blaueres", "blauestes",
                   "blaueres", "blaustes", ": das → blaueres."},
        AnswerCase{"StrongUmlautAllowed", "nass", "UR", false,
                   WithoutArticle(Singular(Dative, Feminine)), "nässerer", "nässester", "nasserer",
                   "nassester", ": der → nässerer."},
        // The superlative's article plays no part once the noun phrase has none.
        AnswerCase{"StrongWithArticleSet", "schnell", "RR", true,
                   WithoutArticle(Plural(Nominative, Feminine)), "schnellere", "schnellste",
                   "schnellere", "schnellste", ": die → schnellere."},
        AnswerCase{"StrongColloquial", "optimal", "nR", false,
                   WithoutArticle(Singular(Dative, Neuter)), "optimalerem", "optimalstem", "", "",
                   kColloquial + "\r\nOhne Artikel zeigt das Adjektiv die Endung des Artikels: "
                                 "dem → optimalerem."},
        AnswerCase{"StrongNotComparable", "tot", "NN", false,
                   WithoutArticle(Singular(Genitive, Masculine)), "", "", "", "",
                   "Dieses Adjektiv ist nicht steigerbar."}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(AgreementText, NamesGenderAndNumber) {
    EXPECT_EQ(AgreementText(kMasculine), "männlich, Einzahl");
    EXPECT_EQ(AgreementText(kFeminine), "weiblich, Einzahl");
    EXPECT_EQ(AgreementText(kNeuter), "sächlich, Einzahl");
    EXPECT_EQ(AgreementText(kNeuterPlural), "sächlich, Mehrzahl");
}

TEST(AgreementText, PutsADrawnCaseFirst) {
    EXPECT_EQ(AgreementText(Singular(Nominative, Feminine)), "Nom., weiblich, Einzahl");
    EXPECT_EQ(AgreementText(Singular(Accusative, Masculine)), "Akk., männlich, Einzahl");
    EXPECT_EQ(AgreementText(Plural(Dative, Neuter)), "Dat., sächlich, Mehrzahl");
    EXPECT_EQ(AgreementText(Singular(Genitive, Neuter)), "Gen., sächlich, Einzahl");
}

TEST(AgreementText, NamesThePossessiveOrThatThereIsNoArticle) {
    EXPECT_EQ(AgreementText(After(kMein, Singular(Dative, Feminine))),
              "Dat., weiblich, Einzahl, mein");
    EXPECT_EQ(AgreementText(After(kIhr, Plural(Genitive, Masculine))),
              "Gen., männlich, Mehrzahl, ihr");
    EXPECT_EQ(AgreementText(WithoutArticle(Singular(Dative, Feminine))),
              "Dat., weiblich, Einzahl, ohne Artikel");
}

// The texts the article field is fitted to: each that a question of the test can show.
TEST(AgreementTexts, HoldEveryTextOfTheTest) {
    const auto holds = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const std::vector<std::string> possessive = AgreementTexts(CaseArticle::Possessive);
    EXPECT_TRUE(holds(possessive, "Gen., sächlich, Mehrzahl, dein"));
    EXPECT_TRUE(holds(possessive, "Nom., weiblich, Einzahl, ihr"));
    EXPECT_FALSE(holds(possessive, "Nom., weiblich, Einzahl"));
    EXPECT_TRUE(holds(AgreementTexts(CaseArticle::None), "Akk., männlich, Mehrzahl, ohne Artikel"));
    EXPECT_TRUE(holds(AgreementTexts(CaseArticle::Definite), "Akk., männlich, Mehrzahl"));
    EXPECT_TRUE(holds(AgreementTexts(std::nullopt), "sächlich, Mehrzahl"));
}

} // namespace
} // namespace gradung
