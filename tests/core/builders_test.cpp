// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/builders.h"
#include "rules/classify.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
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

// The explanations as the learner reads them: each builder's opening once, then what each branch
// of the builder adds.
const std::string kRegularComparative = "Regelmäßige Gradung. Komparativ: Suffix = -er; ";
const std::string kRegular = kRegularComparative + "Superlativ: Suffix = -st. ";
const std::string kEstAfterSch =
    kRegularComparative +
    "Superlativ: Nach sch ist das Suffix -est üblich, -st ebenfalls gestattet.";
const std::string kEstAfterH = kRegularComparative + "Superlativ: Nach Vokal und h ist das Suffix "
                                                     "-est üblich, -st ebenfalls gestattet.";
const std::string kRegularEstToo =
    kRegular + "Bei diesem Adjektiv ist der Superlativ mit Suffix -est ebenfalls gestattet.";
const std::string kRegularShortToo =
    kRegular + "Im Komparativ darf das -e- der Endung -en auch wegfallen.";

const std::string kERule = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des "
                           "Komparativs weg. Im Superlativ bleibt das -e des Adjektivs nur nach "
                           "d, t, s, ß, x, z, sk und sch erhalten; ";
const std::string kLeise = kERule + "leise behält es also.";
const std::string kBange = kERule + "bange verliert es also.";
const std::string kVage = kERule + "vage verliert es also, darf es aber auch behalten.";

const std::string kElRule =
    "Bei Adjektiven, die auf -el enden, fällt im Komparativ das -e- dieser -el-Endung weg. ";
const std::string kEl = kElRule + "Der Superlativ ist regelmäßig.";
const std::string kFidel = kElRule + "Bei diesem Adjektiv ist die Endung aber betont; das -e- "
                                     "bleibt also erhalten. Der Superlativ ist regelmäßig.";

const std::string kErRule = "Bei Adjektiven, die auf -er enden, fällt im Komparativ das -e- "
                            "dieser -er-Endung weg, vorausgesetzt, dass vor dem -er au oder eu "
                            "steht. ";
const std::string kErRegularSuperlative = "Der Superlativ ist regelmäßig.";
const std::string kErDiphthong =
    kErRule + "Das ist bei diesem Adjektiv der Fall. " + kErRegularSuperlative;
const std::string kErShortToo = kErRule +
                                "Das ist bei diesem Adjektiv nicht der Fall; nach einem "
                                "Konsonanten darf das -e- aber auch wegfallen. " +
                                kErRegularSuperlative;
const std::string kErLatin = kErRule +
                             "Das ist bei diesem Adjektiv nicht der Fall, es kommt aber aus dem "
                             "Lateinischen und verliert das -e- immer. " +
                             kErRegularSuperlative;
const std::string kErForeign = kErRule +
                               "Das ist bei diesem Adjektiv nicht der Fall; als Fremdwort verliert "
                               "es das -e- aber meist, die Form mit -e- ist ebenfalls gestattet. " +
                               kErRegularSuperlative;
const std::string kErKept =
    kErRule + "Das ist bei diesem Adjektiv nicht der Fall. " + kErRegularSuperlative;

const std::string kDRule = "Bei Adjektiven, die auf -d enden, bekommt der Superlativ ein "
                           "zusätzliches -e-, außer bei Partizipien wie spannend oder zögernd; ";
const std::string kBlind =
    kDRule + "blind ist kein solches Partizip, der Superlativ hat also das Suffix -est. ";
const std::string kDringend =
    kDRule + "dringend ist ein solches Partizip, der Superlativ ist also regelmäßig.";
const std::string kEstRuleTail = " enden, bekommt der Superlativ (aus Aussprachegründen) ein "
                                 "zusätzliches -e- und hat damit das Suffix -est. ";
const std::string kEstComparative = "Der Komparativ ist regelmäßig.";
const std::string kBerechtigt = "Bei Adjektiven, die auf -t" + kEstRuleTail +
                                "Bei einem Partizip wie diesem, dessen letzte Silbe unbetont ist, "
                                "ist aber der regelmäßige Superlativ üblich, -est ebenfalls "
                                "gestattet. " +
                                kEstComparative;
const std::string kHeiss = "Bei Adjektiven, die auf -ß" + kEstRuleTail + kEstComparative;
const std::string kGrotesk = "Bei Adjektiven, die auf -sk" + kEstRuleTail + kEstComparative;
const std::string kDiphthong = "Bei Adjektiven, die auf einen Diphthong (au, ei, eu) enden, "
                               "bekommt der Superlativ meist ein zusätzliches -e-: Das Suffix -est "
                               "ist üblich, -st ebenfalls gestattet. " +
                               kEstComparative;

const std::string kUmlautMust = "Dies ist eines der wenigen deutschen Adjektive, die im "
                                "Komparativ und Superlativ einen Umlaut bekommen müssen. ";
const std::string kUmlautMay = "Dies ist eines der wenigen deutschen Adjektive, die im "
                               "Komparativ und Superlativ einen Umlaut bekommen können; die "
                               "Form ohne Umlaut ist ebenfalls gestattet. ";
const std::string kUmlautPlainUsual = "Dies ist eines der wenigen deutschen Adjektive, die im "
                                      "Komparativ und Superlativ einen Umlaut bekommen können; "
                                      "üblich ist die Form ohne Umlaut. ";
const std::string kUmlautEst = "Bei diesem Adjektiv gilt außerdem die Regel der Adjektive, die "
                               "auf -";
const std::string kUmlautEstTail = " enden: Der Superlativ hat das Suffix -est.";
const std::string kAlt = kUmlautMust + kUmlautEst + "t" + kUmlautEstTail;
const std::string kNass = kUmlautMay + kUmlautEst + "s" + kUmlautEstTail;
const std::string kNassPlainUsual = kUmlautPlainUsual + kUmlautEst + "s" + kUmlautEstTail;
const std::string kSuess = kUmlautMay + kUmlautEst + "ß" + kUmlautEstTail;
const std::string kGross =
    kUmlautMust + "Der Superlativ hat bei diesem Adjektiv nach dem ß nur das Suffix -t.";
const std::string kBangeUmlaut =
    kUmlautMay + "Außerdem fällt bei diesem Adjektiv, das auf ein unbetontes -e endet, das -e- "
                 "des Komparativs weg, im Superlativ auch das -e des Adjektivs.";

const std::string kIrregular =
    "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung haben.";
const std::string kNotComparable = "Dieses Adjektiv ist nicht steigerbar.";

struct BuilderCase {
    const char* name;
    Build build;
    std::string comparative, superlative, comparative2, superlative2;
    std::optional<std::string> explanation; // none where the row is about the forms only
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
    if (c.explanation) {
        EXPECT_EQ(f.explanation, *c.explanation);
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
        // After sch, except in -isch, and after a vowel and h, -est is usual and -st allowed.
        BuilderCase{"falsch", Regular("falsch"), "falscher", "falschest", "falscher", "falschst",
                    kEstAfterSch},
        BuilderCase{"huebsch", Regular("hübsch"), "hübscher", "hübschest", "hübscher", "hübschst",
                    std::nullopt},
        BuilderCase{"frisch_looks_like_isch", Regular("frisch"), "frischer", "frischest",
                    "frischer", "frischst", std::nullopt},
        BuilderCase{"taufrisch", Regular("taufrisch"), "taufrischer", "taufrischest", "taufrischer",
                    "taufrischst", std::nullopt},
        BuilderCase{"praktisch", Regular("praktisch"), "praktischer", "praktischst", "praktischer",
                    "praktischst", kRegular},
        BuilderCase{"frueh", Regular("früh"), "früher", "frühest", "früher", "frühst", kEstAfterH},
        BuilderCase{"schadenfroh", Regular("schadenfroh"), "schadenfroher", "schadenfrohest",
                    "schadenfroher", "schadenfrohst", std::nullopt},
        BuilderCase{"zaeh", Regular("zäh"), "zäher", "zähest", "zäher", "zähst", std::nullopt},
        BuilderCase{"frech_ch_is_no_vowel", Regular("frech"), "frecher", "frechst", "frecher",
                    "frechst", kRegular},
        // plump keeps the usual -st first and allows -est.
        BuilderCase{"plump", Regular("plump"), "plumper", "plumpst", "plumper", "plumpest",
                    kRegularEstToo},
        // After a consonant the e of an unstressed -en may drop in the comparative.
        BuilderCase{"trocken", Regular("trocken"), "trockener", "trockenst", "trockner",
                    "trockenst", kRegularShortToo},
        BuilderCase{"bescheiden", Regular("bescheiden"), "bescheidener", "bescheidenst",
                    "bescheidner", "bescheidenst", std::nullopt},
        BuilderCase{"offen", Regular("offen"), "offener", "offenst", "offner", "offenst",
                    std::nullopt},
        BuilderCase{"besonnen_nn", Regular("besonnen"), "besonnener", "besonnenst", "besonnener",
                    "besonnenst", kRegular},
        BuilderCase{"gesehen_silent_h", Regular("gesehen"), "gesehener", "gesehenst", "gesehener",
                    "gesehenst", std::nullopt},
        BuilderCase{"gebrochen_ch", Regular("gebrochen"), "gebrochener", "gebrochenst",
                    "gebrochner", "gebrochenst", std::nullopt},
        BuilderCase{"homogen_stressed", Regular("homogen"), "homogener", "homogenst", "homogener",
                    "homogenst", kRegular},
        BuilderCase{"inhomogen", Regular("inhomogen"), "inhomogener", "inhomogenst", "inhomogener",
                    "inhomogenst", std::nullopt},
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
        // The e of the word stays before -st only after d, t, s, ß, x, z, sk and sch.
        BuilderCase{"leise", EndingE("leise"), "leiser", "leisest", "leiser", "leisest", kLeise},
        BuilderCase{"muede", EndingE("müde"), "müder", "müdest", "müder", "müdest", std::nullopt},
        BuilderCase{"bange", EndingE("bange"), "banger", "bangst", "banger", "bangst", kBange},
        BuilderCase{"irre", EndingE("irre"), "irrer", "irrst", "irrer", "irrst", std::nullopt},
        BuilderCase{"traege", EndingE("träge"), "träger", "trägst", "träger", "trägst",
                    std::nullopt},
        BuilderCase{"truebe", EndingE("trübe"), "trüber", "trübst", "trüber", "trübst",
                    std::nullopt},
        BuilderCase{"vage_both", EndingE("vage"), "vager", "vagst", "vager", "vagest", kVage},
        BuilderCase{"capital_Vage", EndingE("Vage"), "Vager", "Vagst", "Vager", "Vagst",
                    std::nullopt}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEl, BuilderTest,
    testing::Values(
        // The superlative is formed before the e is dropped.
        BuilderCase{"dunkel", EndingEl("dunkel"), "dunkler", "dunkelst", "dunkler", "dunkelst",
                    kEl},
        BuilderCase{"uebel", EndingEl("übel"), "übler", "übelst", "übler", "übelst", std::nullopt},
        BuilderCase{"fidel_stressed", EndingEl("fidel"), "fideler", "fidelst", "fideler", "fidelst",
                    kFidel},
        BuilderCase{"bare_el", EndingEl("el"), "ler", "elst", "ler", "elst", kEl}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EndingEr, BuilderTest,
    testing::Values(
        BuilderCase{"teuer", EndingEr("teuer"), "teurer", "teuerst", "teurer", "teuerst",
                    kErDiphthong},
        BuilderCase{"sauer", EndingEr("sauer"), "saurer", "sauerst", "saurer", "sauerst",
                    std::nullopt},
        // After a consonant the e may drop as well, unless the syllable is stressed.
        BuilderCase{"sauber", EndingEr("sauber"), "sauberer", "sauberst", "saubrer", "sauberst",
                    kErShortToo},
        BuilderCase{"bitter", EndingEr("bitter"), "bitterer", "bitterst", "bittrer", "bitterst",
                    std::nullopt},
        // A foreign word usually drops the e, and may keep it.
        BuilderCase{"makaber_foreign", EndingEr("makaber"), "makabrer", "makaberst", "makaberer",
                    "makaberst", kErForeign},
        BuilderCase{"integer_latin", EndingEr("integer"), "integrer", "integerst", "integrer",
                    "integerst", kErLatin},
        BuilderCase{"schwer", EndingEr("schwer"), "schwerer", "schwerst", "schwerer", "schwerst",
                    kErKept},
        BuilderCase{"folgenschwer", EndingEr("folgenschwer"), "folgenschwerer", "folgenschwerst",
                    "folgenschwerer", "folgenschwerst", std::nullopt},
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
        BuilderCase{"blind", Est("blind", EndingKind::Consonant, "d"), "blinder", "blindest",
                    "blinder", "blindest", kBlind},
        BuilderCase{"mild", Est("mild", EndingKind::Consonant, "d"), "milder", "mildest", "milder",
                    "mildest", std::nullopt},
        BuilderCase{"absurd", Est("absurd", EndingKind::Consonant, "d"), "absurder", "absurdest",
                    "absurder", "absurdest", std::nullopt},
        BuilderCase{"dringend", Est("dringend", EndingKind::Consonant, "d"), "dringender",
                    "dringendst", "dringender", "dringendst", kDringend},
        BuilderCase{"zoegernd", Est("zögernd", EndingKind::Consonant, "d"), "zögernder",
                    "zögerndst", "zögernder", "zögerndst", std::nullopt},
        BuilderCase{"laechelnd", Est("lächelnd", EndingKind::Consonant, "d"), "lächelnder",
                    "lächelndst", "lächelnder", "lächelndst", std::nullopt},
        BuilderCase{"elend_no_participle", Est("elend", EndingKind::Consonant, "d"), "elender",
                    "elendest", "elender", "elendest", std::nullopt},
        BuilderCase{"capital_Elend", Est("Elend", EndingKind::Consonant, "d"), "Elender", "Elendst",
                    "Elender", "Elendst", std::nullopt},
        BuilderCase{"heiss", Est("heiß", EndingKind::Consonant, "ß"), "heißer", "heißest", "heißer",
                    "heißest", kHeiss},
        BuilderCase{"grotesk", Est("grotesk", EndingKind::Consonant, "sk"), "grotesker",
                    "groteskest", "grotesker", "groteskest", kGrotesk},
        // After an unstressed -et, -ert, -elt or -igt the plain -st is usual, -est allowed.
        BuilderCase{"berechtigt", Est("berechtigt", EndingKind::Consonant, "t"), "berechtigter",
                    "berechtigtst", "berechtigter", "berechtigtest", kBerechtigt},
        BuilderCase{"gebildet", Est("gebildet", EndingKind::Consonant, "t"), "gebildeter",
                    "gebildetst", "gebildeter", "gebildetest", std::nullopt},
        BuilderCase{"begeistert", Est("begeistert", EndingKind::Consonant, "t"), "begeisterter",
                    "begeistertst", "begeisterter", "begeistertest", std::nullopt},
        BuilderCase{"gesammelt", Est("gesammelt", EndingKind::Consonant, "t"), "gesammelter",
                    "gesammeltst", "gesammelter", "gesammeltest", std::nullopt},
        BuilderCase{"abgeleiert", Est("abgeleiert", EndingKind::Consonant, "t"), "abgeleierter",
                    "abgeleiertst", "abgeleierter", "abgeleiertest", std::nullopt},
        BuilderCase{"bekannt_stressed", Est("bekannt", EndingKind::Consonant, "t"), "bekannter",
                    "bekanntest", "bekannter", "bekanntest", std::nullopt},
        BuilderCase{"interessiert", Est("interessiert", EndingKind::Consonant, "t"),
                    "interessierter", "interessiertest", "interessierter", "interessiertest",
                    std::nullopt},
        BuilderCase{"gezielt", Est("gezielt", EndingKind::Consonant, "t"), "gezielter",
                    "gezieltest", "gezielter", "gezieltest", std::nullopt},
        BuilderCase{"preiswert", Est("preiswert", EndingKind::Consonant, "t"), "preiswerter",
                    "preiswertest", "preiswerter", "preiswertest", std::nullopt},
        BuilderCase{"konkret", Est("konkret", EndingKind::Consonant, "t"), "konkreter",
                    "konkretest", "konkreter", "konkretest", std::nullopt},
        // After a diphthong -est is usual, -st allowed.
        BuilderCase{"frei", Est("frei", EndingKind::Diphthong, "ei"), "freier", "freiest", "freier",
                    "freist", kDiphthong},
        BuilderCase{"blau", Est("blau", EndingKind::Diphthong, "au"), "blauer", "blauest", "blauer",
                    "blaust", kDiphthong},
        BuilderCase{"neu", Est("neu", EndingKind::Diphthong, "eu"), "neuer", "neuest", "neuer",
                    "neust", kDiphthong},
        // Any kind but a consonant ending is a diphthong, whatever the ending says.
        BuilderCase{"kind_3", Est("rund", 3, "d"), "runder", "rundest", "runder", "rundst",
                    kDiphthong},
        BuilderCase{"kind_0", Est("frei", EndingKind::None, ""), "freier", "freiest", "freier",
                    "freist", kDiphthong}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Umlaut, BuilderTest,
    testing::Values(
        BuilderCase{"alt", Umlaut("alt", "UU"), "älter", "ältest", "älter", "ältest", kAlt},
        BuilderCase{"klug", Umlaut("klug", "UU"), "klüger", "klügst", "klüger", "klügst",
                    kUmlautMust},
        BuilderCase{"nass", Umlaut("nass", "UR"), "nässer", "nässest", "nasser", "nassest", kNass},
        BuilderCase{"gesund", Umlaut("gesund", "UR"), "gesünder", "gesündest", "gesunder",
                    "gesundest", std::nullopt},
        BuilderCase{"fromm", Umlaut("fromm", "UR"), "frömmer", "frömmst", "frommer", "frommst",
                    kUmlautMay},
        // "RU" allows the umlaut, but the plain form comes first.
        BuilderCase{"nass_plain_first", Umlaut("nass", "RU"), "nasser", "nassest", "nässer",
                    "nässest", kNassPlainUsual},
        BuilderCase{"schmal_plain_first", Umlaut("schmal", "RU"), "schmaler", "schmalst",
                    "schmäler", "schmälst", kUmlautPlainUsual},
        BuilderCase{"no_vowel_plain_first", Umlaut("spitz", "RU"), "spitzer", "spitzest", "spitzer",
                    "spitzest", std::nullopt},
        // Only the exact "UU" makes the umlaut compulsory, and only the exact "RU" puts the plain
        // form first.
        BuilderCase{"code_RR", Umlaut("nass", "RR"), "nässer", "nässest", "nasser", "nassest",
                    kNass},
        BuilderCase{"code_uu", Umlaut("nass", "uu"), "nässer", "nässest", "nasser", "nassest",
                    kNass},
        BuilderCase{"code_ru", Umlaut("nass", "ru"), "nässer", "nässest", "nasser", "nassest",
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
                    std::nullopt},
        // The later of two candidates, and never the last character.
        BuilderCase{"two_candidates", Umlaut("laut", "UU"), "laüter", "laütest", "laüter",
                    "laütest", std::nullopt},
        BuilderCase{"last_char_not_examined", Umlaut("blau", "UR"), "bläuer", "bläust", "blauer",
                    "blaust", kUmlautMay},
        BuilderCase{"only_vowel_last", Umlaut("zu", "UU"), "zuer", "zust", "zuer", "zust",
                    kUmlautMust},
        BuilderCase{"one_char", Umlaut("a", "UU"), "aer", "ast", "aer", "ast", kUmlautMust},
        BuilderCase{"no_vowel_optional", Umlaut("spitz", "UR"), "spitzer", "spitzest", "spitzer",
                    "spitzest", std::nullopt}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Irregular, BuilderTest,
    testing::Values(
        BuilderCase{"gern", Irregular("gern"), "lieber", "liebst", "lieber", "liebst", kIrregular},
        BuilderCase{"gerne", Irregular("gerne"), "lieber", "liebst", "lieber", "liebst",
                    kIrregular},
        BuilderCase{"gut", Irregular("gut"), "besser", "best", "besser", "best", std::nullopt},
        BuilderCase{"hoch", Irregular("hoch"), "höher", "höchst", "höher", "höchst", std::nullopt},
        BuilderCase{"nah", Irregular("nah"), "näher", "nächst", "näher", "nächst", std::nullopt},
        BuilderCase{"nahe", Irregular("nahe"), "näher", "nächst", "näher", "nächst", std::nullopt},
        BuilderCase{"viel", Irregular("viel"), "mehr", "meist", "mehr", "meist", std::nullopt},
        BuilderCase{"fit", Irregular("fit"), "fitter", "fittest", "fitter", "fittest",
                    std::nullopt},
        BuilderCase{"hip", Irregular("hip"), "hipper", "hippst", "hipper", "hippst", std::nullopt},
        BuilderCase{"not_in_table", Irregular("schnell"), "?", "?", "?", "?", kIrregular},
        BuilderCase{"capital_Gut", Irregular("Gut"), "?", "?", "?", "?", std::nullopt}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(NotComparable, BuilderTest,
                         testing::Values(BuilderCase{"any", NotComparable(), "", "", "", "",
                                                     kNotComparable}),
                         CaseName);

// Whatever the positive, every builder overwrites all five fields, and only the builder for
// words that cannot be compared leaves forms empty.
TEST(BuilderContract, OverwritesEveryFieldAndLeavesNoFormEmpty) {
    for (const std::string positive : {"", "a", "e", "el", "er", "ß", "\xFF", "schnell"}) {
        const std::vector<Build> builders{Regular(positive),
                                          EndingE(positive),
                                          EndingEl(positive),
                                          EndingEr(positive),
                                          Est(positive, EndingKind::Consonant, "d"),
                                          Est(positive, EndingKind::Consonant, "z"),
                                          Est(positive, EndingKind::Diphthong, "au"),
                                          Umlaut(positive, "UU"),
                                          Umlaut(positive, "UR"),
                                          Umlaut(positive, "RU"),
                                          Irregular(positive)};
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
