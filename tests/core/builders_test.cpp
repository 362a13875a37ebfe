#include "rules/builders.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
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
    "Regelmäßige Gradung. Komparativ: Suffix = -er; Superlativ: Suffix = -st. ";
const char* const kRegularEstToo =
    "Regelmäßige Gradung. Komparativ: Suffix = -er; Superlativ: Suffix = -st. Bei diesem "
    "Adjektiv ist der Superlativ mit Suffix -est ebenfalls gestattet.";
const char* const kRegularShortToo =
    "Regelmäßige Gradung. Komparativ: Suffix = -er; Superlativ: Suffix = -st. Im Komparativ darf "
    "das -e- der Endung -en auch wegfallen.";
const char* const kLeise = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                           "Komparativs weg. Im Superlativ bleibt das -e des Adjektivs nur nach "
                           "d, t, s, ß, x, z und sch erhalten; leise behält es also.";
const char* const kBange = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                           "Komparativs weg. Im Superlativ bleibt das -e des Adjektivs nur nach "
                           "d, t, s, ß, x, z und sch erhalten; bange verliert es also.";
const char* const kVage = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                          "Komparativs weg. Im Superlativ bleibt das -e des Adjektivs nur nach "
                          "d, t, s, ß, x, z und sch erhalten; vage verliert es also, darf es "
                          "aber auch behalten.";
const char* const kEl = "Bei Adjektiven, die auf -el enden, fällt im Komparativ das -e- dieser "
                        "-el-Endung weg. Der Superlativ ist regelmäßig.";
const char* const kFidel = "Bei Adjektiven, die auf -el enden, fällt im Komparativ das -e- dieser "
                           "-el-Endung weg. Bei diesem Adjektiv ist die Endung aber betont; das "
                           "-e- bleibt also erhalten. Der Superlativ ist regelmäßig.";
#define ER_RULE                                                                                    \
    "Bei Adjektiven, die auf -er enden, fällt im Komparativ das -e- dieser -er-Endung weg, "      \
    "vorausgesetzt, dass vor dem -er au oder eu steht. "
const char* const kErDiphthong =
    ER_RULE "Das ist bei diesem Adjektiv der Fall. Der Superlativ ist regelmäßig.";
const char* const kErShortToo =
    ER_RULE "Das ist bei diesem Adjektiv nicht der Fall; nach einem Konsonanten darf das -e- aber "
            "auch wegfallen. Der Superlativ ist regelmäßig.";
const char* const kErLatin =
    ER_RULE "Das ist bei diesem Adjektiv nicht der Fall, es kommt aber aus dem Lateinischen und "
            "verliert das -e- immer. Der Superlativ ist regelmäßig.";
const char* const kErKept =
    ER_RULE "Das ist bei diesem Adjektiv nicht der Fall. Der Superlativ ist regelmäßig.";
#undef ER_RULE
const char* const kBlind = "Bei Adjektiven, die auf -d enden, bekommt der Superlativ ein "
                           "zusätzliches -e-, außer bei Partizipien wie spannend oder zögernd; "
                           "blind ist kein solches Partizip, der Superlativ hat also das Suffix "
                           "-est. ";
const char* const kDringend = "Bei Adjektiven, die auf -d enden, bekommt der Superlativ ein "
                              "zusätzliches -e-, außer bei Partizipien wie spannend oder zögernd; "
                              "dringend ist ein solches Partizip, der Superlativ ist also "
                              "regelmäßig.";
const char* const kBerechtigt = "Bei Adjektiven, die auf -t enden, bekommt der Superlativ (aus "
                                "Aussprachegründen) ein zusätzliches -e- und hat damit das Suffix "
                                "-est. Bei diesem Adjektiv ist der regelmäßige Superlativ auch "
                                "gestattet. Der Komparativ ist regelmäßig.";
const char* const kHeiss = "Bei Adjektiven, die auf -ß enden, bekommt der Superlativ (aus "
                           "Aussprachegründen) ein zusätzliches -e- und hat damit das Suffix "
                           "-est. Der Komparativ ist regelmäßig.";
const char* const kGrotesk = "Bei Adjektiven, die auf -sk enden, bekommt der Superlativ (aus "
                             "Aussprachegründen) ein zusätzliches -e- und hat damit das Suffix "
                             "-est. Der Komparativ ist regelmäßig.";
const char* const kDoubleVowel = "Bei Adjektiven, die auf einen Diphthong (au, ei, eu) enden, "
                                 "kann der Superlativ ein zusätzliches -e- bekommen, muss das "
                                 "aber nicht; er kann also das Suffix -st oder -est haben. Der "
                                 "Komparativ ist regelmäßig.";
const char* const kUmlautMust = "Dies ist eines der wenigen deutschen Adjektive, die im "
                                "Komparativ und Superlativ einen Umlaut bekommen müssen. ";
const char* const kUmlautMay = "Dies ist eines der wenigen deutschen Adjektive, die im "
                               "Komparativ und Superlativ einen Umlaut bekommen können; die "
                               "Form ohne Umlaut ist ebenfalls gestattet. ";
const char* const kAlt = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ und "
                         "Superlativ einen Umlaut bekommen müssen. Bei diesem Adjektiv gilt "
                         "außerdem die Regel der Adjektive, die auf -t enden: Der Superlativ hat "
                         "das Suffix -est.";
const char* const kNass = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ und "
                          "Superlativ einen Umlaut bekommen können; die Form ohne Umlaut ist "
                          "ebenfalls gestattet. Bei diesem Adjektiv gilt außerdem die Regel der "
                          "Adjektive, die auf -s enden: Der Superlativ hat das Suffix -est.";
const char* const kGross = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ und "
                           "Superlativ einen Umlaut bekommen müssen. Der Superlativ hat bei "
                           "diesem Adjektiv nach dem ß nur das Suffix -t.";
const char* const kSuess = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ und "
                           "Superlativ einen Umlaut bekommen können; die Form ohne Umlaut ist "
                           "ebenfalls gestattet. Bei diesem Adjektiv gilt außerdem die Regel der "
                           "Adjektive, die auf -ß enden: Der Superlativ hat das Suffix -est.";
const char* const kBangeUmlaut = "Dies ist eines der wenigen deutschen Adjektive, die im "
                                 "Komparativ und Superlativ einen Umlaut bekommen können; die "
                                 "Form ohne Umlaut ist ebenfalls gestattet. Außerdem fällt bei "
                                 "diesem Adjektiv, das auf ein unbetontes -e endet, das -e- des "
                                 "Komparativs weg, im Superlativ auch das -e des Adjektivs.";
const char* const kIrregular =
    "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung haben.";
const char* const kNotComparable = "Dieses Adjektiv ist nicht steigerbar.";

struct BuilderCase {
    const char* name;
    Build build;
    std::string comparative, superlative, comparative2, superlative2;
    const char* explanation; // nullptr where the row is about the forms only
};

// A failing row names itself rather than its bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) {
    *os << c.name;
}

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
    testing::Values(
        BuilderCase{"schnell", Regular("schnell"), "schneller", "schnellst", "schneller",
                    "schnellst", kRegular},
        // After sch, except in -isch, and after a vowel and h, -est is allowed beside -st.
        BuilderCase{"falsch", Regular("falsch"), "falscher", "falschst", "falscher", "falschest",
                    kRegularEstToo},
        BuilderCase{"huebsch", Regular("hübsch"), "hübscher", "hübschst", "hübscher", "hübschest",
                    nullptr},
        BuilderCase{"frisch_looks_like_isch", Regular("frisch"), "frischer", "frischst", "frischer",
                    "frischest", nullptr},
        BuilderCase{"taufrisch", Regular("taufrisch"), "taufrischer", "taufrischst", "taufrischer",
                    "taufrischest", nullptr},
        BuilderCase{"praktisch", Regular("praktisch"), "praktischer", "praktischst", "praktischer",
                    "praktischst", kRegular},
        BuilderCase{"frueh", Regular("früh"), "früher", "frühst", "früher", "frühest",
                    kRegularEstToo},
        BuilderCase{"froh", Regular("froh"), "froher", "frohst", "froher", "frohest", nullptr},
        BuilderCase{"zaeh", Regular("zäh"), "zäher", "zähst", "zäher", "zähest", nullptr},
        BuilderCase{"frech_ch_is_no_vowel", Regular("frech"), "frecher", "frechst", "frecher",
                    "frechst", kRegular},
        BuilderCase{"plump", Regular("plump"), "plumper", "plumpst", "plumper", "plumpest",
                    kRegularEstToo},
        // After a consonant the e of an unstressed -en may drop in the comparative.
        BuilderCase{"trocken", Regular("trocken"), "trockener", "trockenst", "trockner",
                    "trockenst", kRegularShortToo},
        BuilderCase{"bescheiden", Regular("bescheiden"), "bescheidener", "bescheidenst",
                    "bescheidner", "bescheidenst", nullptr},
        BuilderCase{"offen", Regular("offen"), "offener", "offenst", "offner", "offenst", nullptr},
        BuilderCase{"besonnen_nn", Regular("besonnen"), "besonnener", "besonnenst", "besonnener",
                    "besonnenst", kRegular},
        BuilderCase{"gesehen_silent_h", Regular("gesehen"), "gesehener", "gesehenst", "gesehener",
                    "gesehenst", nullptr},
        BuilderCase{"gebrochen_ch", Regular("gebrochen"), "gebrochener", "gebrochenst",
                    "gebrochner", "gebrochenst", nullptr},
        BuilderCase{"homogen_stressed", Regular("homogen"), "homogener", "homogenst", "homogener",
                    "homogenst", kRegular},
        BuilderCase{"inhomogen", Regular("inhomogen"), "inhomogener", "inhomogenst", "inhomogener",
                    "inhomogenst", nullptr},
        BuilderCase{"en_after_vowel", Regular("uen"), "uener", "uenst", "uener", "uenst", kRegular},
        // The word table is matched exactly: case and blanks count.
        BuilderCase{"capital_Plump", Regular("Plump"), "Plumper", "Plumpst", "Plumper", "Plumpst",
                    kRegular},
        BuilderCase{"falsch_blank", Regular("falsch "), "falsch er", "falsch st", "falsch er",
                    "falsch st", kRegular},
        BuilderCase{"empty", Regular(""), "er", "st", "er", "st", kRegular}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingE, BuilderTest,
    testing::Values(
        // The e of the word stays before -st only after d, t, s, ß, x, z and sch.
        BuilderCase{"leise", EndingE("leise"), "leiser", "leisest", "leiser", "leisest", kLeise},
        BuilderCase{"muede", EndingE("müde"), "müder", "müdest", "müder", "müdest", nullptr},
        BuilderCase{"bange", EndingE("bange"), "banger", "bangst", "banger", "bangst", kBange},
        BuilderCase{"irre", EndingE("irre"), "irrer", "irrst", "irrer", "irrst", nullptr},
        BuilderCase{"traege", EndingE("träge"), "träger", "trägst", "träger", "trägst", nullptr},
        BuilderCase{"truebe", EndingE("trübe"), "trüber", "trübst", "trüber", "trübst", nullptr},
        BuilderCase{"vage_both", EndingE("vage"), "vager", "vagst", "vager", "vagest", kVage},
        BuilderCase{"capital_Vage", EndingE("Vage"), "Vager", "Vagst", "Vager", "Vagst", nullptr}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEl, BuilderTest,
    testing::Values(
        // The superlative is formed before the e is dropped.
        BuilderCase{"dunkel", EndingEl("dunkel"), "dunkler", "dunkelst", "dunkler", "dunkelst",
                    kEl},
        BuilderCase{"uebel", EndingEl("übel"), "übler", "übelst", "übler", "übelst", nullptr},
        BuilderCase{"fidel_stressed", EndingEl("fidel"), "fideler", "fidelst", "fideler", "fidelst",
                    kFidel},
        BuilderCase{"bare_el", EndingEl("el"), "ler", "elst", "ler", "elst", kEl}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEr, BuilderTest,
    testing::Values(
        BuilderCase{"teuer", EndingEr("teuer"), "teurer", "teuerst", "teurer", "teuerst",
                    kErDiphthong},
        BuilderCase{"sauer", EndingEr("sauer"), "saurer", "sauerst", "saurer", "sauerst", nullptr},
        // After a consonant the e may drop as well, unless the syllable is stressed.
        BuilderCase{"sauber", EndingEr("sauber"), "sauberer", "sauberst", "saubrer", "sauberst",
                    kErShortToo},
        BuilderCase{"bitter", EndingEr("bitter"), "bitterer", "bitterst", "bittrer", "bitterst",
                    nullptr},
        BuilderCase{"makaber", EndingEr("makaber"), "makaberer", "makaberst", "makabrer",
                    "makaberst", nullptr},
        BuilderCase{"integer_latin", EndingEr("integer"), "integrer", "integerst", "integrer",
                    "integerst", kErLatin},
        BuilderCase{"schwer", EndingEr("schwer"), "schwerer", "schwerst", "schwerer", "schwerst",
                    kErKept},
        BuilderCase{"folgenschwer", EndingEr("folgenschwer"), "folgenschwerer", "folgenschwerst",
                    "folgenschwerer", "folgenschwerst", nullptr},
        BuilderCase{"ephemer_stressed", EndingEr("ephemer"), "ephemerer", "ephemerst", "ephemerer",
                    "ephemerst", kErKept},
        // A plain vowel before the -er is no diphthong, nor is a capital.
        BuilderCase{"quer", EndingEr("quer"), "querer", "querst", "querer", "querst", kErKept},
        BuilderCase{"capital_diphthong", EndingEr("sAUer"), "sAUerer", "sAUerst", "sAUerer",
                    "sAUerst", kErKept},
        BuilderCase{"bare_er", EndingEr("er"), "erer", "erst", "erer", "erst", kErKept}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Est, BuilderTest,
    testing::Values(
        // After -d the superlative takes -est, except for participles.
        BuilderCase{"blind", Est("blind", 1, "d"), "blinder", "blindest", "blinder", "blindest",
                    kBlind},
        BuilderCase{"mild", Est("mild", 1, "d"), "milder", "mildest", "milder", "mildest", nullptr},
        BuilderCase{"absurd", Est("absurd", 1, "d"), "absurder", "absurdest", "absurder",
                    "absurdest", nullptr},
        BuilderCase{"dringend", Est("dringend", 1, "d"), "dringender", "dringendst", "dringender",
                    "dringendst", kDringend},
        BuilderCase{"zoegernd", Est("zögernd", 1, "d"), "zögernder", "zögerndst", "zögernder",
                    "zögerndst", nullptr},
        BuilderCase{"laechelnd", Est("lächelnd", 1, "d"), "lächelnder", "lächelndst", "lächelnder",
                    "lächelndst", nullptr},
        BuilderCase{"elend_no_participle", Est("elend", 1, "d"), "elender", "elendest", "elender",
                    "elendest", nullptr},
        BuilderCase{"capital_Elend", Est("Elend", 1, "d"), "Elender", "Elendst", "Elender",
                    "Elendst", nullptr},
        BuilderCase{"heiss", Est("heiß", 1, "ß"), "heißer", "heißest", "heißer", "heißest", kHeiss},
        BuilderCase{"grotesk", Est("grotesk", 1, "sk"), "grotesker", "groteskest", "grotesker",
                    "groteskest", kGrotesk},
        // After an unstressed -et, -ert, -elt or -igt the plain -st is allowed beside -est.
        BuilderCase{"berechtigt", Est("berechtigt", 1, "t"), "berechtigter", "berechtigtest",
                    "berechtigter", "berechtigtst", kBerechtigt},
        BuilderCase{"gebildet", Est("gebildet", 1, "t"), "gebildeter", "gebildetest", "gebildeter",
                    "gebildetst", nullptr},
        BuilderCase{"begeistert", Est("begeistert", 1, "t"), "begeisterter", "begeistertest",
                    "begeisterter", "begeistertst", nullptr},
        BuilderCase{"gesammelt", Est("gesammelt", 1, "t"), "gesammelter", "gesammeltest",
                    "gesammelter", "gesammeltst", nullptr},
        BuilderCase{"abgeleiert", Est("abgeleiert", 1, "t"), "abgeleierter", "abgeleiertest",
                    "abgeleierter", "abgeleiertst", nullptr},
        BuilderCase{"bekannt_stressed", Est("bekannt", 1, "t"), "bekannter", "bekanntest",
                    "bekannter", "bekanntest", nullptr},
        BuilderCase{"interessiert", Est("interessiert", 1, "t"), "interessierter",
                    "interessiertest", "interessierter", "interessiertest", nullptr},
        BuilderCase{"gezielt", Est("gezielt", 1, "t"), "gezielter", "gezieltest", "gezielter",
                    "gezieltest", nullptr},
        BuilderCase{"preiswert", Est("preiswert", 1, "t"), "preiswerter", "preiswertest",
                    "preiswerter", "preiswertest", nullptr},
        BuilderCase{"konkret", Est("konkret", 1, "t"), "konkreter", "konkretest", "konkreter",
                    "konkretest", nullptr},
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
        // The ß of groß takes the s of -st; any other ß takes -est.
        BuilderCase{"gross", Umlaut("groß", "UU"), "größer", "größt", "größer", "größt", kGross},
        BuilderCase{"uebergross", Umlaut("übergroß", "UU"), "übergrößer", "übergrößt", "übergrößer",
                    "übergrößt", kGross},
        BuilderCase{"ss_ending", Umlaut("suß", "UR"), "süßer", "süßest", "sußer", "sußest", kSuess},
        // In -e the comparative takes -r, and the superlative drops the e as with BuildEndingE.
        BuilderCase{"bange", Umlaut("bange", "UR"), "bänger", "bängst", "banger", "bangst",
                    kBangeUmlaut},
        BuilderCase{"bange_required", Umlaut("bange", "UU"), "bänger", "bängst", "bänger", "bängst",
                    nullptr},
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
        BuilderCase{"nahe", Irregular("nahe"), "näher", "nächst", "näher", "nächst", nullptr},
        BuilderCase{"viel", Irregular("viel"), "mehr", "meist", "mehr", "meist", nullptr},
        BuilderCase{"fit", Irregular("fit"), "fitter", "fittest", "fitter", "fittest", nullptr},
        BuilderCase{"hip", Irregular("hip"), "hipper", "hippst", "hipper", "hippst", nullptr},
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
