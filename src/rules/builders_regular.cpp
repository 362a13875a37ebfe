// SPDX-License-Identifier: GPL-3.0-or-later
// The builders whose rule follows from the ending alone: regular, -e, -el and -er.
#include "rules/answer_fields.h"
#include "rules/builders.h"
#include "rules/endings.h"
#include "rules/text_match.h"
#include "rules/word_tables.h"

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

// Regular words whose superlative may take -est beside the usual -st (am plumpsten, am
// plumpesten).
constexpr std::array<std::string_view, 1> EstAlsoAllowedWords{"plump"};

// Words in -isch that are no -isch words: their -sch follows the rule of hübsch and rasch.
constexpr std::array<std::string_view, 1> SchNotIsch{"frisch"};

// What a regular word's superlative takes beside -st.
enum class TEst {
    None,     // -st alone: am schnellsten, am praktischsten
    Allowed,  // -st usual, -est allowed: am plumpsten, am plumpesten
    AfterSch, // -est usual after the sch of a stressed syllable, -st allowed: am frischesten
    AfterH,   // the same after a vowel and h: am frühesten, am frühsten
};

// After sch, but not in -isch, and after a vowel and h, -est is usual and -st allowed (am
// hübschesten, am hübschsten; am frohesten, am frohsten; am praktischsten). Compounds count as
// their last word (taufrisch as frisch).
TEst EstOfRegular(const std::string& positive) {
    if (InList(positive, EstAlsoAllowedWords)) {
        return TEst::Allowed;
    }
    if (LastChars(positive, 3) == Sch) {
        return LastChars(positive, 4) != Isch || !MatchEnding(positive, SchNotIsch).empty()
                   ? TEst::AfterSch
                   : TEst::None;
    }
    return LastChars(positive, 1) == "h" &&
                   InList(CharAt(positive, UTF8Length(positive) - 1), Vowels)
               ? TEst::AfterH
               : TEst::None;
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
    const TEst est = EstOfRegular(positive);
    const bool estUsual = est == TEst::AfterSch || est == TEst::AfterH;
    const bool shortComparative =
        LastChars(positive, 2) == "en" && !KeepsEOfEn(positive) && ComparativeMayDropE(positive);

    sComparative = positive + "er";
    sComparative2 = shortComparative ? WithoutEOfEnding(positive, "n") + "er" : sComparative;
    sSuperlative = positive + (estUsual ? "est" : "st");
    sSuperlative2 = est == TEst::None ? sSuperlative : positive + (estUsual ? "st" : "est");

    sExplanation = "Regelmäßige Gradung. ";
    sExplanation += "Komparativ: Suffix = -er; ";
    if (estUsual) {
        sExplanation += "Superlativ: Nach ";
        sExplanation += est == TEst::AfterSch ? Sch : VowelAndH;
        sExplanation += " ist das Suffix -est üblich, -st ebenfalls gestattet.";
    } else {
        sExplanation += "Superlativ: Suffix = -st. ";
    }
    if (est == TEst::Allowed) {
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
    const bool foreign = InList(positive, ForeignErMayKeepE);
    const bool mayDropE = !afterDiphthong && !latin && !foreign && ComparativeMayDropE(positive);

    sSuperlative = positive + "st";
    sSuperlative2 = sSuperlative;
    const std::string shortComparative = WithoutEOfEnding(positive, "r") + "er";
    const std::string fullComparative = positive + "er";
    sComparative = afterDiphthong || latin || foreign ? shortComparative : fullComparative;
    sComparative2 = mayDropE ? shortComparative : foreign ? fullComparative : sComparative;

    sExplanation = "Bei Adjektiven, die auf -er enden, fällt im Komparativ das -e- dieser "
                   "-er-Endung weg, ";
    sExplanation += "vorausgesetzt, dass vor dem -er au oder eu steht. ";
    if (afterDiphthong) {
        sExplanation += "Das ist bei diesem Adjektiv der Fall. ";
    } else if (latin) {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall, es kommt aber aus dem "
                        "Lateinischen und verliert das -e- immer. ";
    } else if (foreign) {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall; als Fremdwort verliert es "
                        "das -e- aber meist, die Form mit -e- ist ebenfalls gestattet. ";
    } else if (mayDropE) {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall; nach einem Konsonanten darf "
                        "das -e- aber auch wegfallen. ";
    } else {
        sExplanation += "Das ist bei diesem Adjektiv nicht der Fall. ";
    }
    sExplanation += "Der Superlativ ist regelmäßig.";
}

} // namespace gradung
