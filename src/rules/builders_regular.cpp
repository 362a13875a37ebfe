// The builders whose rule follows from the ending alone: regular, -e, -el and -er.
#include "rules/answer_fields.h"
#include "rules/builders.h"
#include "rules/text_match.h"

#include <array>
#include <string_view>

namespace gradung {

namespace {

// Regular words that also accept the superlative with -est.
constexpr std::array<std::string_view, 3> EstAlsoAllowed{"falsch", "froh", "keusch"};

// Words in unstressed -e whose superlative drops the e as well.
constexpr std::array<std::string_view, 5> SuperlativeDropsE{"rege", "träge", "vage", "feige",
                                                            "trübe"};

// Before a final -er only these letters count as vowels; ä, ö, ü, y and capitals do not.
constexpr std::array<std::string_view, 5> VowelsBeforeEr{"i", "u", "e", "o", "a"};

} // namespace

void BuildRegular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool estAlsoAllowed = InList(positive, EstAlsoAllowed);

    sComparative = positive + "er";
    sComparative2 = sComparative;
    sSuperlative = positive + "st";
    sSuperlative2 = estAlsoAllowed ? positive + "est" : sSuperlative;

    sExplanation = "Regelmäßige Gradung. ";
    sExplanation += "Komperativ: Suffix = -er; Superlativ: Suffix = -st. ";
    if (estAlsoAllowed) {
        sExplanation +=
            "Bei diesem Adjektiv ist der Superlativ mit Suffix -est ebenfalls gestattet.";
    }
}

void BuildEndingE(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
    const bool dropsE = InList(positive, SuperlativeDropsE);

    sComparative = positive + "r";
    sComparative2 = sComparative;
    sSuperlative = (dropsE ? FirstChars(positive, UTF8Length(positive) - 1) : positive) + "st";
    sSuperlative2 = sSuperlative;

    sExplanation = "Bei Adjektiven, die auf ein unbetontes -e enden, fällt das -e- des Komparativs "
                   "weg. ";
    sExplanation += "Das -e- des Superlativs fällt bei einigen dieser Adjektive ebenfalls weg; ";
    sExplanation += positive;
    sExplanation += dropsE ? " ist eines von ihnen." : " gehört nicht dazu.";
}

void BuildEndingEl(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    // The superlative keeps the e; only the comparative loses it.
    sSuperlative = positive + "st";
    positive = FirstChars(positive, UTF8Length(positive) - 2) + "l";
    sComparative = positive + "er";
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    sExplanation = "Bei Adjektiven, die auf -el enden, fällt im Komperativ das -e- dieser -el "
                   "Endung weg. ";
    sExplanation += "Der Superlativ ist regelmäßig.";
}

void BuildEndingEr(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    sSuperlative = positive + "st";
    const int32_t length = UTF8Length(positive);
    const bool vowelBefore = InList(CharAt(positive, length - 2), VowelsBeforeEr);
    if (vowelBefore) {
        positive = FirstChars(positive, length - 2) + "r";
    }
    sComparative = positive + "er";
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    sExplanation = "Bei Adjektiven, die auf -er enden, fällt im Komperativ das -e- dieser -er "
                   "Endung weg, ";
    sExplanation += "vorausgesetzt dass vor dem -er ein Vokal steht. ";
    sExplanation += vowelBefore ? "Das ist bei diesem Adjektiv der Fall. "
                                : "Das ist bei diesem Adjektiv nicht der Fall. ";
    sExplanation += "Der Superlativ ist regelmäßig.";
}

} // namespace gradung
