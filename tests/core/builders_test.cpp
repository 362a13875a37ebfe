#include "rules/builders.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace gradung {
namespace {

struct AnswerFields {
    std::string comparative, superlative, comparative2, superlative2, explanation;
};

using Build = std::function<void(AnswerFields&)>;

// Each builder bound to its inputs, so that one table can hold all eight.
using PositiveBuilder = void (*)(std::string, std::string&, std::string&, std::string&,
                                 std::string&, std::string&);

Build WithPositive(PositiveBuilder builder, std::string p) {
    return [builder, p](AnswerFields& f) {
        builder(p, f.comparative, f.superlative, f.comparative2, f.superlative2, f.explanation);
    };
}
Build Regular(std::string p) {
    return WithPositive(BuildRegular, std::move(p));
}
Build EndingE(std::string p) {
    return WithPositive(BuildEndingE, std::move(p));
}
Build EndingEl(std::string p) {
    return WithPositive(BuildEndingEl, std::move(p));
}
Build EndingEr(std::string p) {
    return WithPositive(BuildEndingEr, std::move(p));
}
Build Irregular(std::string p) {
    return WithPositive(BuildIrregular, std::move(p));
}
Build Est(std::string p, int32_t kind, std::string ending) {
    return [p, kind, ending](AnswerFields& f) {
        BuildEst(p, kind, ending, f.comparative, f.superlative, f.comparative2, f.superlative2,
                 f.explanation);
    };
}
Build Umlaut(std::string p, std::string code) {
    return [p, code](AnswerFields& f) {
        BuildUmlaut(p, code, f.comparative, f.superlative, f.comparative2, f.superlative2,
                    f.explanation);
    };
}
Build NotComparable() {
    return [](AnswerFields& f) {
        BuildNotComparable(f.comparative, f.superlative, f.comparative2, f.superlative2,
                           f.explanation);
    };
}

const AnswerFields kGarbage{"\x01comp", "\x01sup", "\x01comp2", "\x01sup2", "\x01expl"};

// The explanations as the learner reads them.
const char* const kRegular =
    "Regelmäßige Gradung. Komperativ: Suffix = -er; Superlativ: Suffix = -st. ";
const char* const kRegularEstToo =
    "Regelmäßige Gradung. Komperativ: Suffix = -er; Superlativ: Suffix = -st. Bei diesem "
    "Adjektiv ist der Superlativ mit Suffix -est ebenfalls gestattet.";
const char* const kLeise = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                           "Komparativs weg. Das -e- des Superlativs fällt bei einigen dieser "
                           "Adjektive ebenfalls weg; leise gehört nicht dazu.";
const char* const kTraege = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                            "Komparativs weg. Das -e- des Superlativs fällt bei einigen dieser "
                            "Adjektive ebenfalls weg; träge ist eines von ihnen.";
const char* const kEl = "Bei Adjektiven, die auf -el enden, fällt im Komperativ das -e- dieser "
                        "-el Endung weg. Der Superlativ ist regelmäßig.";
const char* const kErVowel = "Bei Adjektiven, die auf -er enden, fällt im Komperativ das -e- "
                             "dieser -er Endung weg, vorausgesetzt dass vor dem -er ein Vokal "
                             "steht. Das ist bei diesem Adjektiv der Fall. Der Superlativ ist "
                             "regelmäßig.";
const char* const kErNoVowel = "Bei Adjektiven, die auf -er enden, fällt im Komperativ das -e- "
                               "dieser -er Endung weg, vorausgesetzt dass vor dem -er ein Vokal "
                               "steht. Das ist bei diesem Adjektiv nicht der Fall. Der "
                               "Superlativ ist regelmäßig.";
const char* const kBlind = "Bei Adjektiven, die auf -d enden, bekommt der Superlativ bei einigen "
                           "von ihnen ein zusätliches -e-; blind ist eines von ihnen und der "
                           "Superlativ hat so den Suffix -est. ";
const char* const kDringend = "Bei Adjektiven, die auf -d enden, bekommt der Superlativ bei "
                              "einigen von ihnen ein zusätliches -e-; dringend gehört nicht "
                              "dazu und der Superlativ ist regelmäßig.";
const char* const kBerechtigt = "Bei Adjektiven, die auf -t enden, bekommt der Superlativ (aus "
                                "Aussprachegründen) ein zusätliches -e- und hat damit den Suffix "
                                "-est. Bei diesem Adjektiv ist der regelmäßige Superlativ auch "
                                "gestattet. Der Komperativ ist regelmäßig.";
const char* const kHeiss = "Bei Adjektiven, die auf -ß enden, bekommt der Superlativ (aus "
                           "Aussprachegründen) ein zusätliches -e- und hat damit den Suffix "
                           "-est. Der Komperativ ist regelmäßig.";
const char* const kDoubleVowel = "Bei Adjektiven, die auf ein Doppelvokal (au, ei, eu) enden, "
                                 "kann der Superlativ ein zusätliches -e- bekommen, muß das aber "
                                 "nicht; er kann also den Suffix -st oder -est haben. Der "
                                 "Komperativ ist regelmäßig.";
const char* const kUmlautMust = "Dies ist eines der wenigen deutschen Adjektive, die im "
                                "Komperativ und Superlativ einen Umlaut bekommen müssen. ";
const char* const kUmlautMay = "Dies ist eines der wenigen deutschen Adjektive, die im "
                               "Komperativ und Superlativ einen Umlaut bekommen können; die "
                               "Form ohne Umlaut ist ebenfalls gestattet. ";
const char* const kAlt = "Dies ist eines der wenigen deutschen Adjektive, die im Komperativ und "
                         "Superlativ einen Umlaut bekommen müssen. Bei diesem Adjektiv spielt "
                         "ausserdem die Regel der Adjektive, die auf -t enden: Superlativ Suffix "
                         "= -est.";
const char* const kNass = "Dies ist eines der wenigen deutschen Adjektive, die im Komperativ und "
                          "Superlativ einen Umlaut bekommen können; die Form ohne Umlaut ist "
                          "ebenfalls gestattet. Bei diesem Adjektiv spielt ausserdem die Regel "
                          "der Adjektive, die auf -s enden: Superlativ Suffix = -est.";
const char* const kGross = "Dies ist eines der wenigen deutschen Adjektive, die im Komperativ und "
                           "Superlativ einen Umlaut bekommen müssen. Bei diesem Adjektiv spielt "
                           "ausserdem die Regel der Adjektive, die auf -ß enden: Superlativ "
                           "Suffix = -est.";
const char* const kNahe = "Dies ist eines der wenigen deutschen Adjektive, die im Komperativ und "
                          "Superlativ einen Umlaut bekommen müssen. Ausserdem fällt bei diesem "
                          "Adjektiv, das auf ein unbetontes -e endet, das -e- des Komparativs "
                          "weg.";
const char* const kIrregular =
    "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung haben.";
const char* const kNotComparable = "Dieses Adjektiv ist nicht steigerbar.";

struct BuilderCase {
    const char* name;
    Build build;
    std::string comparative, superlative, comparative2, superlative2;
    const char* explanation; // nullptr where the row is about the forms only
};

class BuilderTest : public testing::TestWithParam<BuilderCase> {};

TEST_P(BuilderTest, WritesAllFiveAnswerFields) {
    const BuilderCase& c = GetParam();
    AnswerFields f = kGarbage;
    c.build(f);
    EXPECT_EQ(f.comparative, c.comparative);
    EXPECT_EQ(f.superlative, c.superlative);
    EXPECT_EQ(f.comparative2, c.comparative2);
    EXPECT_EQ(f.superlative2, c.superlative2);
    if (c.explanation != nullptr) {
        EXPECT_EQ(f.explanation, c.explanation);
    }
}

std::string CaseName(const testing::TestParamInfo<BuilderCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Regular, BuilderTest,
    testing::Values(BuilderCase{"schnell", Regular("schnell"), "schneller", "schnellst",
                                "schneller", "schnellst", kRegular},
                    BuilderCase{"falsch", Regular("falsch"), "falscher", "falschst", "falscher",
                                "falschest", kRegularEstToo},
                    BuilderCase{"froh", Regular("froh"), "froher", "frohst", "froher", "frohest",
                                nullptr},
                    BuilderCase{"keusch", Regular("keusch"), "keuscher", "keuschst", "keuscher",
                                "keuschest", nullptr},
                    // The list is matched exactly: case and blanks count.
                    BuilderCase{"capital_Falsch", Regular("Falsch"), "Falscher", "Falschst",
                                "Falscher", "Falschst", kRegular},
                    BuilderCase{"falsch_blank", Regular("falsch "), "falsch er", "falsch st",
                                "falsch er", "falsch st", kRegular},
                    BuilderCase{"empty", Regular(""), "er", "st", "er", "st", kRegular}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(EndingE, BuilderTest,
                         testing::Values(BuilderCase{"leise", EndingE("leise"), "leiser", "leisest",
                                                     "leiser", "leisest", kLeise},
                                         BuilderCase{"traege", EndingE("träge"), "träger", "trägst",
                                                     "träger", "trägst", kTraege},
                                         BuilderCase{"truebe", EndingE("trübe"), "trüber", "trübst",
                                                     "trüber", "trübst", nullptr}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEl, BuilderTest,
    testing::Values(
        // The superlative is formed before the e is dropped.
        BuilderCase{"dunkel", EndingEl("dunkel"), "dunkler", "dunkelst", "dunkler", "dunkelst",
                    kEl},
        BuilderCase{"uebel", EndingEl("übel"), "übler", "übelst", "übler", "übelst", nullptr},
        BuilderCase{"bare_el", EndingEl("el"), "ler", "elst", "ler", "elst", kEl}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEr, BuilderTest,
    testing::Values(
        BuilderCase{"teuer", EndingEr("teuer"), "teurer", "teuerst", "teurer", "teuerst", kErVowel},
        BuilderCase{"sauer", EndingEr("sauer"), "saurer", "sauerst", "saurer", "sauerst", nullptr},
        BuilderCase{"sauber", EndingEr("sauber"), "sauberer", "sauberst", "sauberer", "sauberst",
                    kErNoVowel},
        BuilderCase{"bitter", EndingEr("bitter"), "bitterer", "bitterst", "bitterer", "bitterst",
                    nullptr},
        // Only the five lower-case vowels count before the -er.
        BuilderCase{"capital_vowel", EndingEr("saUer"), "saUerer", "saUerst", "saUerer", "saUerst",
                    kErNoVowel},
        BuilderCase{"umlaut_before_er", EndingEr("säer"), "säerer", "säerst", "säerer", "säerst",
                    kErNoVowel},
        BuilderCase{"bare_er", EndingEr("er"), "erer", "erst", "erer", "erst", kErNoVowel}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Est, BuilderTest,
    testing::Values(
        BuilderCase{"blind", Est("blind", 1, "d"), "blinder", "blindest", "blinder", "blindest",
                    kBlind},
        BuilderCase{"mued", Est("müd", 1, "d"), "müder", "müdest", "müder", "müdest", nullptr},
        BuilderCase{"dringend", Est("dringend", 1, "d"), "dringender", "dringendst", "dringender",
                    "dringendst", kDringend},
        BuilderCase{"capital_Blind", Est("Blind", 1, "d"), "Blinder", "Blindst", "Blinder",
                    "Blindst", nullptr},
        BuilderCase{"heiss", Est("heiß", 1, "ß"), "heißer", "heißest", "heißer", "heißest", kHeiss},
        BuilderCase{"berechtigt", Est("berechtigt", 1, "t"), "berechtigter", "berechtigtest",
                    "berechtigter", "berechtigtst", kBerechtigt},
        BuilderCase{"frei", Est("frei", 2, "ei"), "freier", "freist", "freier", "freiest",
                    kDoubleVowel},
        BuilderCase{"blau", Est("blau", 2, "au"), "blauer", "blaust", "blauer", "blauest",
                    kDoubleVowel},
        BuilderCase{"neu", Est("neu", 2, "eu"), "neuer", "neust", "neuer", "neuest", kDoubleVowel},
        // Any kind but 1 is a double vowel, whatever the ending says.
        BuilderCase{"kind_3", Est("rund", 3, "d"), "runder", "rundst", "runder", "rundest",
                    kDoubleVowel},
        BuilderCase{"kind_0", Est("frei", 0, ""), "freier", "freist", "freier", "freiest",
                    kDoubleVowel}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Umlaut, BuilderTest,
    testing::Values(
        BuilderCase{"alt", Umlaut("alt", "UU"), "älter", "ältest", "älter", "ältest", kAlt},
        BuilderCase{"klug", Umlaut("klug", "UU"), "klüger", "klügst", "klüger", "klügst",
                    kUmlautMust},
        BuilderCase{"nass", Umlaut("nass", "UR"), "nässer", "nässest", "nasser", "nassest", kNass},
        BuilderCase{"gesund", Umlaut("gesund", "UR"), "gesünder", "gesündest", "gesunder",
                    "gesundest", nullptr},
        BuilderCase{"fromm", Umlaut("fromm", "UR"), "frömmer", "frömmst", "frommer", "frommst",
                    kUmlautMay},
        // Only the exact "UU" makes the umlaut compulsory.
        BuilderCase{"code_RR", Umlaut("nass", "RR"), "nässer", "nässest", "nasser", "nassest",
                    kNass},
        BuilderCase{"code_uu", Umlaut("nass", "uu"), "nässer", "nässest", "nasser", "nassest",
                    kNass},
        BuilderCase{"ss_ending", Umlaut("groß", "UU"), "größer", "größest", "größer", "größest",
                    kGross},
        BuilderCase{"umlaut_before_vowel", Umlaut("übergroß", "UU"), "übergrößer", "übergrößest",
                    "übergrößer", "übergrößest", kGross},
        BuilderCase{"ends_in_e", Umlaut("nahe", "UU"), "näher", "nähest", "näher", "nähest", kNahe},
        // The later of two candidates, and never the last character.
        BuilderCase{"two_candidates", Umlaut("laut", "UU"), "laüter", "laütest", "laüter",
                    "laütest", nullptr},
        BuilderCase{"last_char_not_examined", Umlaut("blau", "UR"), "bläuer", "bläust", "blauer",
                    "blaust", kUmlautMay},
        BuilderCase{"only_vowel_last", Umlaut("zu", "UU"), "zuer", "zust", "zuer", "zust",
                    kUmlautMust},
        BuilderCase{"one_char", Umlaut("a", "UU"), "aer", "ast", "aer", "ast", kUmlautMust},
        BuilderCase{"no_vowel_optional", Umlaut("spitz", "UR"), "spitzer", "spitzest", "spitzer",
                    "spitzest", nullptr}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Irregular, BuilderTest,
    testing::Values(
        BuilderCase{"gern", Irregular("gern"), "lieber", "liebst", "lieber", "liebst", kIrregular},
        BuilderCase{"gut", Irregular("gut"), "besser", "best", "besser", "best", nullptr},
        BuilderCase{"hoch", Irregular("hoch"), "höher", "höchst", "höher", "höchst", nullptr},
        BuilderCase{"nah", Irregular("nah"), "näher", "nächst", "näher", "nächst", nullptr},
        BuilderCase{"viel", Irregular("viel"), "mehr", "meist", "mehr", "meist", nullptr},
        BuilderCase{"fit", Irregular("fit"), "fitter", "fittest", "fitter", "fittest", nullptr},
        BuilderCase{"not_in_table", Irregular("schnell"), "?", "?", "?", "?", kIrregular},
        BuilderCase{"capital_Gut", Irregular("Gut"), "?", "?", "?", "?", nullptr}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(NotComparable, BuilderTest,
                         testing::Values(BuilderCase{"any", NotComparable(), "", "", "", "",
                                                     kNotComparable}),
                         CaseName);

// Whatever the positive, every builder overwrites all five fields, and only the builder for
// words that cannot be compared leaves forms empty.
TEST(BuilderContract, OverwritesEveryFieldAndLeavesNoFormEmpty) {
    for (const std::string positive : {"", "a", "e", "el", "er", "ß", "\xFF", "schnell"}) {
        const std::vector<Build> builders{Regular(positive),      EndingE(positive),
                                          EndingEl(positive),     EndingEr(positive),
                                          Est(positive, 1, "d"),  Est(positive, 1, "z"),
                                          Est(positive, 2, "au"), Umlaut(positive, "UU"),
                                          Umlaut(positive, "UR"), Irregular(positive)};
        for (const Build& build : builders) {
            AnswerFields f = kGarbage;
            build(f);
            for (const std::string* form :
                 {&f.comparative, &f.superlative, &f.comparative2, &f.superlative2}) {
                EXPECT_FALSE(form->empty()) << "positive \"" << positive << "\"";
                EXPECT_NE(form->front(), '\x01') << "positive \"" << positive << "\"";
            }
            EXPECT_FALSE(f.explanation.empty());
            EXPECT_NE(f.explanation.front(), '\x01');
        }
    }
}

} // namespace
} // namespace gradung
