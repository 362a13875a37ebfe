// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/phrase.h"

#include "list/class_codes.h"

#include <array>

namespace gradung {

namespace {

// The definite article and the weak ending of the adjective after it (WeakEndingRule).
struct ArticleAndEnding {
    std::string_view article;
    std::string_view ending;
};

// By case, then by gender and, last, the plural, which has one form for all three genders.
constexpr std::array<std::array<ArticleAndEnding, Gender::Count + 1>, GrammaticalCase::Count>
    DefiniteDeclension{{
        {{{"der", "e"}, {"die", "e"}, {"das", "e"}, {"die", "en"}}},    // Nominativ
        {{{"den", "en"}, {"die", "e"}, {"das", "e"}, {"die", "en"}}},   // Akkusativ
        {{{"dem", "en"}, {"der", "en"}, {"dem", "en"}, {"den", "en"}}}, // Dativ
        {{{"des", "en"}, {"der", "en"}, {"des", "en"}, {"der", "en"}}}, // Genitiv
    }};

const ArticleAndEnding& Declined(int32_t grammaticalCase, int32_t gender, bool plural) {
    return DefiniteDeclension[grammaticalCase][plural ? Gender::Count : gender];
}

} // namespace

std::string SuperlativePhrase(const std::string& stem, bool withArticle,
                              const std::string& article) {
    if (!withArticle) {
        return "am " + stem + "en";
    }
    if (article == kPluralMarker) {
        return "die " + stem + "en";
    }
    return article + " " + stem + "e";
}

std::string_view DefiniteArticle(int32_t grammaticalCase, int32_t gender, bool plural) {
    return Declined(grammaticalCase, gender, plural).article;
}

std::string ArticlePhrase(const std::string& form, int32_t grammaticalCase, int32_t gender,
                          bool plural) {
    const ArticleAndEnding& declined = Declined(grammaticalCase, gender, plural);
    std::string phrase(declined.article);
    phrase += ' ';
    phrase += form;
    phrase += declined.ending;
    return phrase;
}

bool DeclinesAfterArticle(const std::string& positive) {
    const IrregularForm* const irregular = FindIrregular(positive);
    return irregular == nullptr || irregular->declines;
}

} // namespace gradung
