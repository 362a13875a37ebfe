// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/classify.h"

#include "list/class_codes.h"
#include "rules/endings.h"
#include "rules/text_match.h"

#include <optional>
#include <string_view>
#include <utility>

namespace gradung {

void ClassifyEnding(const std::string& positive, int32_t& category, int32_t& endingKind,
                    std::string& ending) {
    int32_t foundCategory = Category::Regular;
    int32_t foundKind = EndingKind::None;
    std::string_view foundEnding;

    const std::string lastTwo = LastChars(positive, 2);
    if (lastTwo == "el") {
        foundCategory = Category::EndingEl;
    } else if (lastTwo == "er" && LastChars(positive, 3) != "eer") {
        foundCategory = Category::EndingEr;
    } else if (LastChars(positive, 1) == "e") {
        foundCategory = Category::EndingE;
    } else if (const std::string_view consonant = MatchEnding(positive, ConsonantEndings);
               !consonant.empty()) {
        // A consonant ending wins over a diphthong, should a word ever match both.
        foundCategory = Category::Est;
        foundKind = EndingKind::Consonant;
        foundEnding = consonant;
    } else if (const std::string_view diphthong = MatchEnding(positive, Diphthongs);
               !diphthong.empty()) {
        foundCategory = Category::Est;
        foundKind = EndingKind::Diphthong;
        foundEnding = diphthong;
    }

    // Written last, so that outputs sharing storage with positive cannot disturb the reading.
    category = foundCategory;
    endingKind = foundKind;
    ending = foundEnding;
}

bool FitsCategory(int32_t category, const TAdjective& entry, bool onlyComparable,
                  int32_t& endingKind, std::string& ending) {
    bool fits = false;
    int32_t kind = EndingKind::None;
    std::string matched;

    if (const std::optional<TCodeMeaning> meaning = CodeMeaning(entry.Code)) {
        switch (*meaning) {
        case TCodeMeaning::Irregular:
            fits = category == Category::Irregular;
            break;
        case TCodeMeaning::Umlaut:
            fits = category == Category::Umlaut;
            break;
        case TCodeMeaning::NotComparable:
            fits = category == Category::NotComparable && !onlyComparable;
            break;
        case TCodeMeaning::ByEnding:
        case TCodeMeaning::Colloquial: {
            int32_t own = Category::Regular;
            ClassifyEnding(entry.Positive, own, kind, matched);
            fits = own == category && (*meaning == TCodeMeaning::ByEnding || !onlyComparable);
            break;
        }
        }
    }

    if (!fits) {
        kind = EndingKind::None;
        matched.clear();
    }
    endingKind = kind;
    ending = std::move(matched);
    return fits;
}

std::optional<int32_t> FittingCategory(const TAdjective& entry, bool onlyComparable,
                                       int32_t& endingKind, std::string& ending) {
    for (int32_t category = 0; category < Category::Count; ++category) {
        if (FitsCategory(category, entry, onlyComparable, endingKind, ending)) {
            return category;
        }
    }
    return std::nullopt;
}

} // namespace gradung
