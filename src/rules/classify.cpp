#include "rules/classify.h"

#include "rules/endings.h"
#include "rules/text_match.h"

#include <string_view>
#include <utility>

namespace gradung {

void ClassifyEnding(const std::string& positive, int32_t& category, int32_t& endingKind,
                    std::string& ending) {
    int32_t foundCategory = 0;
    int32_t foundKind = 0;
    std::string_view foundEnding;

    const std::string lastTwo = LastChars(positive, 2);
    if (lastTwo == "el") {
        foundCategory = 2;
    } else if (lastTwo == "er" && LastChars(positive, 3) != "eer") {
        foundCategory = 3;
    } else if (LastChars(positive, 1) == "e") {
        foundCategory = 1;
    } else if (const std::string_view consonant = MatchEnding(positive, ConsonantEndings);
               !consonant.empty()) {
        // A consonant ending wins over a double vowel, should a word ever match both.
        foundCategory = 4;
        foundKind = 1;
        foundEnding = consonant;
    } else if (const std::string_view vowels = MatchEnding(positive, DoubleVowels);
               !vowels.empty()) {
        foundCategory = 4;
        foundKind = 2;
        foundEnding = vowels;
    }

    // Written last, so that outputs sharing storage with positive cannot disturb the reading.
    category = foundCategory;
    endingKind = foundKind;
    ending = foundEnding;
}

bool FitsCategory(int32_t category, const TAdjective& entry, bool onlyComparable,
                  int32_t& endingKind, std::string& ending) {
    const std::string& code = entry.Code;
    bool fits = false;
    int32_t kind = 0;
    std::string matched;

    // Only the first byte of an "N…" or "n…" code carries meaning.
    if (code == "II") {
        fits = category == 6;
    } else if (code == "UU" || code == "UR") {
        fits = category == 5;
    } else if (code.starts_with('N')) {
        fits = category == 7 && !onlyComparable;
    } else if (code == "RR" || code.starts_with('n')) {
        int32_t own = 0;
        ClassifyEnding(entry.Positive, own, kind, matched);
        fits = own == category && (code == "RR" || !onlyComparable);
    }

    if (!fits) {
        kind = 0;
        matched.clear();
    }
    endingKind = kind;
    ending = std::move(matched);
    return fits;
}

} // namespace gradung
