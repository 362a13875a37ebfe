// The builders of the special groups: superlative with -est, umlaut, irregular, not comparable.
#include "rules/answer_fields.h"
#include "rules/builders.h"
#include "rules/text_match.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gradung {

namespace {

// Words in -d whose superlative takes -est; every other word in -d takes the plain -st.
constexpr std::array<std::string_view, 12> EstAfterD{"blind", "blond", "blöd", "elend",
                                                     "fad",   "fremd", "müd",  "paranoid",
                                                     "rund",  "rüd",   "wild", "wund"};

// Words in -t, -s, -ß, -x or -z that accept the plain -st beside -est.
constexpr std::array<std::string_view, 1> StAlsoAllowed{"berechtigt"};

constexpr std::array<std::string_view, 6> UmlautEstEndings{"d", "t", "s", "ß", "x", "z"};

struct VowelUmlaut {
    std::string_view vowel;
    std::string_view umlaut;
};
constexpr std::array<VowelUmlaut, 3> UmlautVowels{{{"u", "ü"}, {"o", "ö"}, {"a", "ä"}}};

struct IrregularForm {
    std::string_view positive;
    std::string_view comparative;
    std::string_view superlative;
};
constexpr std::array<IrregularForm, 6> IrregularForms{{
    {"gern", "lieber", "liebst"},
    {"gut", "besser", "best"},
    {"hoch", "höher", "höchst"},
    {"nah", "näher", "nächst"},
    {"viel", "mehr", "meist"},
    {"fit", "fitter", "fittest"},
}};

// s with its character at position pos replaced by with.
std::string ReplaceChar(const std::string& s, int32_t pos, std::string_view with) {
    std::string result = FirstChars(s, pos - 1);
    result += with;
    result += UTF8Copy(s, pos + 1, UTF8Length(s) - pos);
    return result;
}

} // namespace

void BuildEst(std::string positive, int32_t endingKind, const std::string& ending,
              std::string& sComparative, std::string& sSuperlative, std::string& sComparative2,
              std::string& sSuperlative2, std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    sComparative = positive + "er";
    sComparative2 = sComparative;
    sExplanation = "Bei Adjektiven, ";

    if (endingKind == 1 && ending == "d") {
        sExplanation += "die auf -d enden, bekommt der Superlativ bei einigen von ihnen ein "
                        "zusätliches -e-; ";
        sExplanation += positive;
        if (InList(positive, EstAfterD)) {
            sSuperlative = positive + "est";
            sExplanation += " ist eines von ihnen und der Superlativ hat so den Suffix -est. ";
        } else {
            sSuperlative = positive + "st";
            sExplanation += " gehört nicht dazu und der Superlativ ist regelmäßig.";
        }
        sSuperlative2 = sSuperlative;
    } else if (endingKind == 1) {
        const bool stAlsoAllowed = InList(positive, StAlsoAllowed);
        sSuperlative = positive + "est";
        sSuperlative2 = stAlsoAllowed ? positive + "st" : sSuperlative;
        sExplanation += "die auf -";
        sExplanation += ending;
        sExplanation += " enden, bekommt der Superlativ (aus Aussprachegründen) ein zusätliches "
                        "-e- ";
        sExplanation += "und hat damit den Suffix -est. ";
        if (stAlsoAllowed) {
            sExplanation += "Bei diesem Adjektiv ist der regelmäßige Superlativ auch gestattet. ";
        }
        sExplanation += "Der Komperativ ist regelmäßig.";
    } else {
        // Every other kind is a double vowel: -st expected, -est accepted as well.
        sExplanation += "die auf ein Doppelvokal (au, ei, eu) enden, kann der Superlativ ein "
                        "zusätliches -e- bekommen, ";
        sExplanation += "muß das aber nicht; er kann also den Suffix -st oder -est haben. ";
        sExplanation += "Der Komperativ ist regelmäßig.";
        sSuperlative = positive + "st";
        sSuperlative2 = positive + "est";
    }
}

void BuildUmlaut(std::string positive, const std::string& code, std::string& sComparative,
                 std::string& sSuperlative, std::string& sComparative2, std::string& sSuperlative2,
                 std::string& sExplanation) {
    const bool umlautRequired = code == "UU";
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    const bool endsInE = LastChars(positive, 1) == "e";
    const std::string_view estEnding = MatchEnding(positive, UmlautEstEndings);

    sComparative = positive + (endsInE ? "r" : "er");
    sSuperlative = positive + (estEnding.empty() ? "st" : "est");
    sComparative2 = sComparative;
    sSuperlative2 = sSuperlative;

    // The umlaut goes on the last u, o or a before the final character; both forms begin with
    // the positive, so the position holds the vowel in each.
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

    sExplanation = "Dies ist eines der wenigen deutschen Adjektive, die im Komperativ und "
                   "Superlativ einen Umlaut ";
    sExplanation += umlautRequired ? "bekommen müssen. "
                                   : "bekommen können; die Form ohne Umlaut ist ebenfalls "
                                     "gestattet. ";
    if (!estEnding.empty()) {
        sExplanation += "Bei diesem Adjektiv spielt ausserdem die Regel der Adjektive, die auf -";
        sExplanation += estEnding;
        sExplanation += " enden: ";
        sExplanation += "Superlativ Suffix = -est.";
    } else if (endsInE) {
        sExplanation += "Ausserdem fällt bei diesem Adjektiv, das auf ein unbetontes -e endet, "
                        "das -e- des Komparativs weg.";
    }
}

void BuildIrregular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation) {
    ClearAnswerFields(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);

    // A word missing from the table still gets forms, the placeholder "?", never empty ones.
    sComparative = "?";
    sSuperlative = "?";
    for (const IrregularForm& row : IrregularForms) {
        if (row.positive == positive) {
            sComparative = row.comparative;
            sSuperlative = row.superlative;
            break;
        }
    }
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
