// SPDX-License-Identifier: GPL-3.0-or-later
// The builders of the special groups: superlative with -est, umlaut, irregular, not comparable.
#include "rules/answer_fields.h"
#include "rules/builders.h"
#include "rules/classify.h"
#include "rules/endings.h"
#include "rules/text_match.h"
#include "rules/word_tables.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace gradung {

namespace {

// Words in -end that are no participles and so take -est (am elendesten).
constexpr std::array<std::string_view, 3> EndButNoParticiple{"behend", "elend", "horrend"};

// Words in -et and -ert whose last syllable is stressed (am konkretesten).
constexpr std::array<std::string_view, 6> StressedTWords{"alert", "diskret", "indiskret",
                                                         "inert", "konkret", "obsolet"};

// s with its character at position pos replaced by with.
std::string ReplaceChar(const std::string& s, int32_t pos, std::string_view with) {
    std::string result = FirstChars(s, pos - 1);
    result += with;
    result += UTF8Copy(s, pos + 1, UTF8Length(s) - pos);
    return result;
}

bool IsParticipleInD(const std::string& positive) {
    return !MatchEnding(positive, ParticipleEndings).empty() &&
           !InList(positive, EndButNoParticiple);
}

bool PlainStUsual(const std::string& positive) {
    return InList(MatchEnding(positive, ParticipleTEndings), PlainStUsualAfter) &&
           !InList(positive, StressedTWords);
}

} // namespace

void BuildEst(std::string positive, int32_t endingKind, const std::string& ending,
              std::string& sComparative, std::string& sSuperlative, std::string& sComparative2,
              std::string& sSuperlative2, std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    sComparative = positive + "er";
    sComparative2 = sComparative;
    sExplanation = "Bei Adjektiven, ";

    if (endingKind == EndingKind::Consonant && ending == "d") {
        sExplanation += "die auf -d enden, bekommt der Superlativ ein zusätzliches -e-, außer bei "
                        "Partizipien wie spannend oder zögernd; ";
        sExplanation += positive;
        if (IsParticipleInD(positive)) {
            sSuperlative = positive + "st";
            sExplanation += " ist ein solches Partizip, der Superlativ ist also regelmäßig.";
        } else {
            sSuperlative = positive + "est";
            sExplanation += " ist kein solches Partizip, der Superlativ hat also das Suffix -est. ";
        }
        sSuperlative2 = sSuperlative;
    } else if (endingKind == EndingKind::Consonant) {
        const bool stUsual = PlainStUsual(positive);
        sSuperlative = positive + (stUsual ? "st" : "est");
        sSuperlative2 = positive + "est";
        sExplanation += "die auf -";
        sExplanation += ending;
        sExplanation += " enden, bekommt der Superlativ (aus Aussprachegründen) ein zusätzliches "
                        "-e- ";
        sExplanation += "und hat damit das Suffix -est. ";
        if (stUsual) {
            sExplanation += "Bei einem Partizip wie diesem, dessen letzte Silbe unbetont ist, ist "
                            "aber der regelmäßige Superlativ üblich, -est ebenfalls gestattet. ";
        }
        sExplanation += "Der Komparativ ist regelmäßig.";
    } else {
        // Every other kind is a diphthong: -est usual, -st allowed as well.
        sExplanation += "die auf einen Diphthong (";
        sExplanation += JoinedWords(Diphthongs, ", ");
        sExplanation += ") enden, bekommt der Superlativ meist ein zusätzliches -e-: ";
        sExplanation += "Das Suffix -est ist üblich, -st ebenfalls gestattet. ";
        sExplanation += "Der Komparativ ist regelmäßig.";
        sSuperlative = positive + "est";
        sSuperlative2 = positive + "st";
    }
}

void BuildUmlaut(std::string positive, const std::string& code, std::string& sComparative,
                 std::string& sSuperlative, std::string& sComparative2, std::string& sSuperlative2,
                 std::string& sExplanation) {
    const bool umlautRequired = code == "UU";
    const bool plainFirst = code == "RU";
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    const bool endsInE = LastChars(positive, 1) == "e";
    const bool dropsE = endsInE && !SuperlativeKeepsE(positive);
    const bool takesT = !MatchEnding(positive, SuperlativeTakesT).empty();
    const std::string_view estEnding = MatchEnding(positive, ConsonantEndings);

    sComparative = positive + (endsInE ? "r" : "er");
    if (takesT) {
        sSuperlative = positive + "t";
    } else if (!estEnding.empty()) {
        sSuperlative = positive + "est";
    } else {
        sSuperlative = (dropsE ? FirstChars(positive, UTF8Length(positive) - 1) : positive) + "st";
    }
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    // The umlaut goes on the last u, o or a before the final character; both forms begin with
    // the positive, at least up to that character, so the position holds the vowel in each.
    for (int32_t pos = UTF8Length(positive) - 1; pos >= 1; --pos) {
        const std::string ch = CharAt(positive, pos);
        const auto found = std::find_if(UmlautVowels.begin(), UmlautVowels.end(),
                                        [&](const VowelUmlaut& v) { return v.vowel == ch; });
        if (found != UmlautVowels.end()) {
            sComparative = ReplaceChar(sComparative, pos, found->umlaut);
            sSuperlative = ReplaceChar(sSuperlative, pos, found->umlaut);
            if (umlautRequired) {
                sComparative2 = sComparative;
                sSuperlative2 = sSuperlative;
            }
            break;
        }
    }
    if (plainFirst) {
        std::swap(sComparative, sComparative2);
        std::swap(sSuperlative, sSuperlative2);
    }

    sExplanation = "Dies ist eines der wenigen deutschen Adjektive, die im Komparativ und "
                   "Superlativ einen Umlaut ";
    if (umlautRequired) {
        sExplanation += "bekommen müssen. ";
    } else if (plainFirst) {
        sExplanation += "bekommen können; üblich ist die Form ohne Umlaut. ";
    } else {
        sExplanation += "bekommen können; die Form ohne Umlaut ist ebenfalls gestattet. ";
    }
    if (takesT) {
        sExplanation += "Der Superlativ hat bei diesem Adjektiv nach dem ß nur das Suffix -t.";
    } else if (!estEnding.empty()) {
        sExplanation += "Bei diesem Adjektiv gilt außerdem die Regel der Adjektive, die auf -";
        sExplanation += estEnding;
        sExplanation += " enden: ";
        sExplanation += "Der Superlativ hat das Suffix -est.";
    } else if (endsInE) {
        sExplanation += "Außerdem fällt bei diesem Adjektiv, das auf ein unbetontes -e endet, "
                        "das -e- des Komparativs weg";
        sExplanation += dropsE ? ", im Superlativ auch das -e des Adjektivs." : ".";
    }
}

void BuildIrregular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    // A word missing from the table still gets forms, the placeholder "?", never empty ones.
    // The list's check names such a word, and the window never asks it.
    const IrregularForm* const row = FindIrregular(positive);
    sComparative = row ? row->comparative : "?";
    sSuperlative = row ? row->superlative : "?";
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    sExplanation = "Dies ist eines der wenigen deutschen Adjektive, die eine unregelmäßige Gradung "
                   "haben.";
}

void BuildNotComparable(std::string& sComparative, std::string& sSuperlative,
                        std::string& sComparative2, std::string& sSuperlative2,
                        std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    sExplanation = "Dieses Adjektiv ist nicht steigerbar.";
}

} // namespace gradung
