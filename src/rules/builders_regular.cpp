// The builders whose rule follows from the ending alone: regular, -e, -el and -er.
#include "rules/answer_fields.h"
#include "rules/builders.h"
#include "rules/endings.h"
#include "rules/text_match.h"

#include <array>
#include <string_view>

namespace gradung {

namespace {

constexpr std::array<std::string_view, 9> Vowels{"a", "e", "i", "o", "u", "ä", "ö", "ü", "y"};

// Words in -el, -er or -en whose last syllable is stressed: its e stays in the comparative
// (fideler, legerer, homogener), where an unstressed one drops or may drop. Matched as endings,
// so that compounds count too (folgenschwer, inhomogen).
constexpr std::array<std::string_view, 9> StressedLastSyllable{
    "ephemer", "fidel",  "fotogen",     "heterogen", "homogen",
    "leger",   "schwer", "schizophren", "telegen"};

// Words in unstressed -e whose superlative may keep the e as well (am vagsten, am vagesten).
constexpr std::array<std::string_view, 1> SuperlativeMayKeepE{"vage"};

// Before a final -er, these diphthongs drop its e in the comparative (teurer, saurer).
constexpr std::array<std::string_view, 2> DiphthongsBeforeEr{"au", "eu"};

// Words in -er from Latin whose comparative always drops the e (integrer, sinistrer).
constexpr std::array<std::string_view, 2> LatinEr{"integer", "sinister"};

// Regular words whose superlative may take -est as well, beside the endings below (am plumpsten,
// am plumpesten).
constexpr std::array<std::string_view, 1> EstAlsoAllowedWords{"plump"};

// Words in -isch that are no -isch words: their -sch follows the rule of hübsch and rasch.
constexpr std::array<std::string_view, 1> SchNotIsch{"frisch"};

// Whether a regular word's superlative may take -est as well: after a vowel and h (am frühsten,
// am frühesten) and after sch, but not in -isch (am hübschsten, am hübschesten; am
// praktischsten). Compounds count as their last word (taufrisch as frisch).
bool EstAlsoAllowed(const std::string& positive) {
    if (InList(positive, EstAlsoAllowedWords)) {
        return true;
    }
    if (LastChars(positive, 3) == "sch") {
        return LastChars(positive, 4) != "isch" || !MatchEnding(positive, SchNotIsch).empty();
    }
    return LastChars(positive, 1) == "h" &&
           InList(CharAt(positive, UTF8Length(positive) - 1), Vowels);
}

bool IsStressed(const std::string& positive) {
    return !MatchEnding(positive, StressedLastSyllable).empty();
}

// Whether the e of a final -en or -er may drop in the comparative beside the full form (trockner,
// bittrer): the ending follows a consonant, after an earlier vowel, so that it is a syllable of its
// own, and it is not stressed.
bool ComparativeMayDropE(const std::string& positive) {
    const int32_t length = UTF8Length(positive);
    if (InList(CharAt(positive, length - 2), Vowels) || IsStressed(positive)) {
        return false;
    }
    for (int32_t pos = 1; pos <= length - 3; ++pos) {
        if (InList(CharAt(positive, pos), Vowels)) {
            return true;
        }
    }
    return false;
}

// Whether a word in -en keeps its e in the comparative whatever the stress: after n, where the
// short form would not be German (besonnener, not besonnner), and after an h that only lengthens
// the vowel before it (gesehener).
bool KeepsEOfEn(const std::string& positive) {
    const int32_t length = UTF8Length(positive);
    const std::string before = CharAt(positive, length - 2);
    return before == "n" || (before == "h" && InList(CharAt(positive, length - 3), Vowels));
}

// positive with its final -el, -er or -en shortened to the consonant alone; the last two
// characters are not looked at.
std::string WithoutEOfEnding(const std::string& positive, std::string_view consonant) {
    return FirstChars(positive, UTF8Length(positive) - 2) + std::string(consonant);
}

} // namespace

void BuildRegular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool estAlsoAllowed = EstAlsoAllowed(positive);
    const bool shortComparative =
        LastChars(positive, 2) == "en" && !KeepsEOfEn(positive) && ComparativeMayDropE(positive);

    sComparative = positive + "er";
    sComparative2 = shortComparative ? WithoutEOfEnding(positive, "n") + "er" : sComparative;
    sSuperlative = positive + "st";
    sSuperlative2 = estAlsoAllowed ? positive + "est" : sSuperlative;

    sExplanation = "Regelmäßige Gradung. ";
    sExplanation += "Komparativ: Suffix = -er; Superlativ: Suffix = -st. ";
    if (estAlsoAllowed) {
        sExplanation +=
            "Bei diesem Adjektiv ist der Superlativ mit Suffix -est ebenfalls gestattet.";
    }
    if (shortComparative) {
        sExplanation += "Im Komparativ darf das -e- der Endung -en auch wegfallen.";
    }
}

void BuildEndingE(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool keepsE = SuperlativeKeepsE(positive);
    const bool mayKeepE = !keepsE && InList(positive, SuperlativeMayKeepE);

    sComparative = positive + "r";
    sComparative2 = sComparative;
    sSuperlative = (keepsE ? positive : FirstChars(positive, UTF8Length(positive) - 1)) + "st";
    sSuperlative2 = mayKeepE ? positive + "st" : sSuperlative;

    sExplanation = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des Komparativs "
                   "weg. ";
    sExplanation += "Im Superlativ bleibt das -e des Adjektivs nur nach ";
    sExplanation += Enumeration(SuperlativeKeepsEAfter);
    sExplanation += " erhalten; ";
    sExplanation += positive;
    sExplanation += keepsE     ? " behält es also."
                    : mayKeepE ? " verliert es also, darf es aber auch behalten."
                               : " verliert es also.";
}

void BuildEndingEl(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool stressed = IsStressed(positive);

    // The superlative keeps the e; only the comparative loses it.
    sSuperlative = positive + "st";
    if (!stressed) {
        positive = WithoutEOfEnding(positive, "l");
    }
    sComparative = positive + "er";
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    sExplanation = "Bei Adjektiven, die auf -el enden, fällt im Komparativ das -e- dieser "
                   "-el-Endung weg. ";
    if (stressed) {
        sExplanation += "Bei diesem Adjektiv ist die Endung aber betont; das -e- bleibt also "
                        "erhalten. ";
    }
    sExplanation += "Der Superlativ ist regelmäßig.";
}

void BuildEndingEr(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool afterDiphthong =
        InList(UTF8Copy(positive, UTF8Length(positive) - 3, 2), DiphthongsBeforeEr);
    const bool latin = InList(positive, LatinEr);
    const bool mayDropE = !afterDiphthong && !latin && ComparativeMayDropE(positive);

    sSuperlative = positive + "st";
    sSuperlative2 = sSuperlative;
    const std::string shortComparative = WithoutEOfEnding(positive, "r") + "er";
    sComparative = afterDiphthong || latin ? shortComparative : positive + "er";
    sComparative2 = mayDropE ? shortComparative : sComparative;

    sExplanation = "Bei Adjektiven, die auf -er enden, fällt im Komparativ das -e- dieser "
                   "-er-Endung weg, ";
    sExplanation += "vorausgesetzt, dass vor dem -er au oder eu steht. ";
    if (afterDiphthong) {
        sExplanation += "Das ist bei diesem Adjektiv der Fall. ";
    } else if (latin) {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall, es kommt aber aus dem "
                        "Lateinischen und verliert das -e- immer. ";
    } else if (mayDropE) {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall; nach einem Konsonanten darf "
                        "das -e- aber auch wegfallen. ";
    } else {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall. ";
    }
    sExplanation += "Der Superlativ ist regelmäßig.";
}

} // namespace gradung
