// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted answer of a question: the forms the answer step takes as right and the explanation
// it shows. The one place that says what is accepted; the window and every test and check of the
// rules ask it.
#pragma once

#include "list/adjectives.h"
#include "rules/classify.h"
#include "rules/phrase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gradung {

// What the forms of a question agree with: a gender (one of Gender's values) and a number, which
// the superlative with article takes (der schnellste, die schnellsten), and, where a case (one of
// GrammaticalCase's values) is drawn as well, both forms inside a noun phrase of that case, which
// begins with article: the definite article (den schnelleren), the possessive at index possessive
// of Possessives (meinen schnelleren) or none (schnelleren).
struct TAgreement {
    int32_t gender = Gender::Masculine;
    bool plural = false;
    std::optional<int32_t> grammaticalCase = std::nullopt;
    CaseArticle article = CaseArticle::Definite;
    int32_t possessive = 0;

    bool operator==(const TAgreement&) const = default;
};

// agreement as the article field shows it: "männlich, Einzahl", with a case "Akk., männlich,
// Einzahl", and where the phrase begins with a possessive or with no article, that as well:
// "Dat., weiblich, Einzahl, mein", "Dat., weiblich, Einzahl, ohne Artikel". The case is
// abbreviated as grammars do, so that the texts fit the field as its neighbours' texts do, in the
// window's font.
std::string AgreementText(const TAgreement& agreement);

// Every text the article field can show in a test without a case (nullopt) or with one, whose
// noun phrases begin with caseArticle.
std::vector<std::string> AgreementTexts(std::optional<CaseArticle> caseArticle);

// A question of a test: the list entry asked (its index), the rule category it was drawn for
// with the ending kind and ending that FitsCategory gave for Est, and what its forms agree with.
// All it takes to ask it again.
struct TQuestion {
    int32_t adjective = 0;
    int32_t category = Category::Regular;
    int32_t endingKind = EndingKind::None;
    std::string ending;
    TAgreement agreement = {};
};

// The forms the answer step takes as right, the second of each a variant, a copy of the first or
// empty where an empty answer is right too, and the explanation of the rule.
struct TAcceptedAnswer {
    std::string comparative;
    std::string superlative;
    std::string comparative2;
    std::string superlative2;
    std::string explanation;

    bool operator==(const TAcceptedAnswer&) const = default;
};

// The accepted answer of a question about entry, which fits category (with the ending kind and
// ending that FitsCategory gave for Est), into the five answer fields: the forms and explanation
// of the category's builder; for an entry comparable in colloquial speech only ("n…") no second
// forms, so that an empty answer is right too, and a sentence that says why (and, where the
// builder gave two forms, that only the usual one counts). Where agreement has a case, every form
// stands in agreement's noun phrase (DeclinedPhrase), and the explanation closes with the rule of
// its ending (EndingRule); otherwise the superlatives take "am" or, withArticle, the article of
// agreement's gender and number.
void AcceptedAnswer(const TAdjective& entry, int32_t category, int32_t endingKind,
                    const std::string& ending, bool withArticle, const TAgreement& agreement,
                    std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation);

// AcceptedAnswer of question about entry, as one value.
TAcceptedAnswer AcceptedAnswer(const TAdjective& entry, const TQuestion& question,
                               bool withArticle);

} // namespace gradung
