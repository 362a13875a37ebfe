// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/phrase.h"

#include "list/class_codes.h"

namespace gradung {

// With the article, the superlative stands in the nominative after der, die or das: the plural
// marker takes the plural's article and ending from the declension, any other article the
// ending of the singular, which is one for all three genders.
std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article) {
    if (!withArticle) {
        return "am " + stem + "en";
    }
    if (article == kPluralMarker) {
        return DeclinedPhrase(stem, {.plural = true});
    }
    return article + " " + stem + std::string(AdjectiveEnding({}));
}

bool DeclinesAfterArticle(const std::string& positive) {
    const IrregularForm* const irregular = FindIrregular(positive);
    return irregular == nullptr || irregular->declines;
}

} // namespace gradung
