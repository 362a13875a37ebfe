// SPDX-License-Identifier: GPL-3.0-or-later
// The rule routines on arbitrary byte strings: positives, codes and endings as a damaged or
// hostile word list could hand them over. Besides crashes and sanitizer reports this checks the
// promises the question step relies on: a classification inside its range, at most one category
// per entry, and builders that write all five fields, leave no form empty except for entries
// that cannot be compared, give superlative stems ending in "st" or "ßt", and give the same result
// for the same input whatever the fields held before; and the quiz's accepted answer built on
// them.
#include "quiz/answer.h"
#include "rules/endings.h"
#include "rules/rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using gradung::TAdjective;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

struct TFields {
    std::array<std::string, 5> f; // comparative, superlative, both second forms, explanation
    bool operator==(const TFields&) const = default;
};

using TBuilder = std::function<void(TFields&)>;

// Runs a builder twice over fields that hold different leftovers: a field the builder forgets
// keeps its leftover, and the two results differ.
TFields Build(const TBuilder& builder) {
    TFields first{{"leftover 1", "1", "1", "1", "1"}};
    TFields second{{"", "leftover 2", "2", "2", std::string(100, '2')}};
    builder(first);
    builder(second);
    Require(first == second);
    return first;
}

void CheckClassification(const std::string& positive) {
    int32_t category = -7;
    int32_t kind = -7;
    std::string ending = "leftover";
    gradung::ClassifyEnding(positive, category, kind, ending);
    Require(category >= gradung::Category::Regular && category <= gradung::Category::Est);
    if (category == gradung::Category::Est) {
        Require(kind == gradung::EndingKind::Consonant || kind == gradung::EndingKind::Diphthong);
        const std::span<const std::string_view> table =
            kind == gradung::EndingKind::Consonant
                ? std::span<const std::string_view>(gradung::ConsonantEndings)
                : gradung::Diphthongs;
        Require(std::find(table.begin(), table.end(), ending) != table.end());
        Require(EndsWith(positive, ending));
    } else {
        Require(kind == gradung::EndingKind::None && ending.empty());
    }
}

void CheckFits(const TAdjective& entry, bool onlyComparable) {
    int32_t classified = 0;
    int32_t classifiedKind = 0;
    std::string classifiedEnding;
    gradung::ClassifyEnding(entry.Positive, classified, classifiedKind, classifiedEnding);

    int fitting = 0;
    std::optional<int32_t> fits;
    for (int32_t category = -1; category <= gradung::Category::Count; ++category) {
        int32_t kind = -7;
        std::string ending = "leftover";
        if (!gradung::FitsCategory(category, entry, onlyComparable, kind, ending)) {
            continue;
        }
        Require(category >= 0 && category < gradung::Category::Count);
        ++fitting;
        fits = category;
        if (category == gradung::Category::Est) {
            Require(kind == classifiedKind && ending == classifiedEnding);
        }
    }
    Require(fitting <= 1);
    if (onlyComparable && !entry.Code.empty() && (entry.Code[0] == 'n' || entry.Code[0] == 'N')) {
        Require(fitting == 0);
    }
    int32_t kind = -7;
    std::string ending = "leftover";
    Require(gradung::FittingCategory(entry, onlyComparable, kind, ending) == fits);
}

// Category NotComparable leaves all four forms empty; every other builder fills them, with
// superlative stems that end in "st", or in "ßt" (am größten), or are the "?" that marks a word
// missing from the table of irregular forms.
void CheckContract(const TFields& out, bool notComparable, bool irregular) {
    Require(!out.f[4].empty());
    for (int i = 0; i < 4; ++i) {
        Require(out.f[i].empty() == notComparable);
    }
    if (notComparable) {
        return;
    }
    for (int i : {1, 3}) {
        Require(EndsWith(out.f[i], "st") || EndsWith(out.f[i], "ßt") ||
                (irregular && out.f[i] == "?"));
    }
}

void CheckPhrase(const std::string& stem, bool withArticle, const std::string& article) {
    const std::string phrase = gradung::SuperlativePhrase(stem, withArticle, article);
    if (!withArticle) {
        Require(phrase == "am " + stem + "en");
    } else if (article == gradung::kPluralMarker) {
        Require(phrase == "die " + stem + "en");
    } else {
        Require(phrase == article + " " + stem + "e");
    }
    Require(gradung::SuperlativePhrase(stem, withArticle, article) == phrase);
}

// What the answer step relies on in the accepted answer of an entry that fits a category: all four
// forms empty for a word that cannot be compared; for one comparable in colloquial speech only
// the second forms empty, so that an empty answer is right, and the sentence that says so; else
// all four filled. Superlatives are phrases, with "am" or with the article; with a case, every
// form is, beginning with the article of the agreement (a definite article, a possessive, or
// none) and ending in an adjective's ending, and the explanation ends with the ending's rule.
// The definite articles of every case, each with the blank after it.
constexpr std::array<std::string_view, 6> kCaseArticles{"der ", "die ", "das ",
                                                        "den ", "dem ", "des "};
// The endings an adjective takes in a noun phrase.
constexpr std::array<std::string_view, 5> kEndings{"e", "en", "em", "er", "es"};

bool BeginsWithArticleOf(std::string_view phrase, const gradung::TAgreement& agreement) {
    switch (agreement.article) {
    case gradung::CaseArticle::Definite:
        return std::any_of(kCaseArticles.begin(), kCaseArticles.end(),
                           [&](std::string_view article) { return phrase.starts_with(article); });
    case gradung::CaseArticle::Possessive:
        return phrase.starts_with(gradung::Possessives[agreement.possessive]);
    case gradung::CaseArticle::None:
        break;
    }
    return true;
}

void CheckAnswer(const TAdjective& entry, bool withArticle, const gradung::TAgreement& agreement) {
    int32_t kind = 0;
    std::string ending;
    const std::optional<int32_t> fitting = gradung::FittingCategory(entry, false, kind, ending);
    if (!fitting) {
        return;
    }
    const int32_t category = *fitting;
    const TFields out = Build([&](TFields& o) {
        gradung::AcceptedAnswer(entry, category, kind, ending, withArticle, agreement, o.f[0],
                                o.f[1], o.f[2], o.f[3], o.f[4]);
    });
    const bool notComparable = category == gradung::Category::NotComparable;
    const bool colloquial = entry.Code.starts_with('n');
    Require(out.f[0].empty() == notComparable && out.f[1].empty() == notComparable);
    Require(out.f[2].empty() == (notComparable || colloquial));
    Require(out.f[3].empty() == (notComparable || colloquial));
    Require(!colloquial || out.f[4].find("\r\nAußer in der Umgangssprache ist dieses Adjektiv "
                                         "nicht steigerbar.") != std::string::npos);
    if (agreement.grammaticalCase) {
        // The rule of the ending closes the explanation of every word that has forms; after a
        // possessive or without an article with the first comparative as its example.
        Require(notComparable ||
                (agreement.article == gradung::CaseArticle::Definite
                     ? EndsWith(out.f[4], "\r\n" + gradung::DeclensionRule(agreement.article))
                     : out.f[4].find("\r\n") != std::string::npos &&
                           EndsWith(out.f[4], " → " + out.f[0] + ".")));
        for (int i = 0; i < 4; ++i) {
            const std::string_view phrase = out.f[i];
            Require(phrase.empty() ||
                    (BeginsWithArticleOf(phrase, agreement) &&
                     std::any_of(kEndings.begin(), kEndings.end(), [&](std::string_view ending) {
                         return EndsWith(phrase, ending);
                     })));
        }
        return;
    }
    for (int i : {1, 3}) {
        const std::string_view phrase = out.f[i];
        Require(phrase.empty() ||
                (withArticle ? phrase.starts_with("der ") || phrase.starts_with("die ") ||
                                   phrase.starts_with("das ")
                             : phrase.starts_with("am ")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool onlyComparable = input.ConsumeBool();
    const bool withArticle = input.ConsumeBool();
    const auto endingKind = static_cast<int32_t>(input.ConsumeIntegral<int8_t>());
    const std::string code = input.ConsumeBytesAsString(2);
    const std::string ending = input.ConsumeRandomLengthString(8);
    static const std::array<std::string, 4> kArticles{"der", "die", "das", gradung::kPluralMarker};
    const std::string article = input.ConsumeBool()
                                    ? kArticles[input.ConsumeIntegralInRange<std::size_t>(0, 3)]
                                    : input.ConsumeRandomLengthString(8);
    const std::string positive = input.ConsumeRemainingBytesAsString();
    // The article form of the accepted answer follows the article drawn above, which the table
    // of articles gives in the order of the genders, then the plural.
    const auto drawn = std::find(kArticles.begin(), kArticles.end(), article) - kArticles.begin();
    const gradung::TAgreement agreement{drawn < gradung::Gender::Count ? int32_t(drawn) : 0,
                                        article == gradung::kPluralMarker};

    CheckClassification(positive);
    CheckFits({positive, code}, onlyComparable);
    CheckAnswer({positive, code}, withArticle, agreement);
    // The case comes from the positive's size, so that the input is read as the seeds were made.
    gradung::TAgreement inCase = agreement;
    inCase.grammaticalCase =
        static_cast<int32_t>(positive.size() % gradung::GrammaticalCase::Count);
    CheckAnswer({positive, code}, withArticle, inCase);
    for (const auto article : {gradung::CaseArticle::Possessive, gradung::CaseArticle::None}) {
        inCase.article = article;
        inCase.possessive = static_cast<int32_t>(positive.size() % gradung::Possessives.size());
        CheckAnswer({positive, code}, withArticle, inCase);
    }

    using namespace gradung;
    // One builder for each category, in the order of the categories.
    const std::array<TBuilder, Category::Count> builders{
        [&](TFields& o) { BuildRegular(positive, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) { BuildEndingE(positive, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) { BuildEndingEl(positive, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) { BuildEndingEr(positive, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) {
            BuildEst(positive, endingKind, ending, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]);
        },
        [&](TFields& o) { BuildUmlaut(positive, code, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) { BuildIrregular(positive, o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
        [&](TFields& o) { BuildNotComparable(o.f[0], o.f[1], o.f[2], o.f[3], o.f[4]); },
    };
    for (int32_t category = 0; category < Category::Count; ++category) {
        const TFields out = Build(builders[category]);
        CheckContract(out, category == Category::NotComparable, category == Category::Irregular);
        for (int i : {1, 3}) {
            if (!out.f[i].empty()) {
                CheckPhrase(out.f[i], withArticle, article);
            }
        }
    }
    CheckPhrase(positive, withArticle, article);
    return 0;
}
