// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answer.h"

#include "rules/rules.h"

#include <array>
#include <string_view>

namespace gradung {

namespace {

// As the article field shows them.
constexpr std::array<std::string_view, GrammaticalCase::Count> CasesShown{"Nom.", "Akk.", "Dat.",
                                                                          "Gen."};

constexpr std::string_view ColloquialSentence =
    "Außer in der Umgangssprache ist dieses Adjektiv nicht steigerbar.";
// Where the builder gave two forms, its explanation speaks of both, but a colloquial word keeps
// only the first, the usual one: the second slots now stand for the empty answer.
constexpr std::string_view ColloquialFirstFormOnly =
    " Hier gilt nur die übliche der beiden Formen.";

// A sentence on a line of its own, begun with CR LF, the line break of the Windows desktop the
// program was made for. The explanation box starts a line at CR LF, CR or LF alike, so the CR
// changes nothing on screen: it is no stray byte, and the explanation is compared as it is, CR
// and all.
void AddLine(std::string& explanation, std::string_view sentence) {
    explanation += "\r\n";
    explanation += sentence;
}

// The superlative alone takes the definite article of the nominative.
std::string ArticleOf(const TAgreement& agreement) {
    return agreement.plural ? kPluralMarker : ArticleWord({.gender = agreement.gender});
}

// The noun phrase of an agreement with a case.
TNounPhrase NounPhraseOf(const TAgreement& agreement) {
    return {*agreement.grammaticalCase, agreement.gender, agreement.plural, agreement.article,
            agreement.possessive};
}

} // namespace

std::string AgreementText(const TAgreement& agreement) {
    std::string text;
    if (agreement.grammaticalCase) {
        text = std::string(CasesShown[*agreement.grammaticalCase]) + ", ";
    }
    text += std::string(GenderNames[agreement.gender]) +
            (agreement.plural ? ", Mehrzahl" : ", Einzahl");
    if (agreement.grammaticalCase) {
        switch (agreement.article) {
        case CaseArticle::Definite:
            break;
        case CaseArticle::Possessive:
            text += ", " + std::string(Possessives[agreement.possessive]);
            break;
        case CaseArticle::None:
            text += ", ohne Artikel";
            break;
        }
    }
    return text;
}

std::vector<std::string> AgreementTexts(std::optional<CaseArticle> caseArticle) {
    std::vector<std::string> texts;
    const int32_t cases = caseArticle ? GrammaticalCase::Count : 1;
    const auto possessives =
        static_cast<int32_t>(caseArticle == CaseArticle::Possessive ? Possessives.size() : 1);
    for (int32_t grammaticalCase = 0; grammaticalCase < cases; ++grammaticalCase) {
        for (int32_t gender = 0; gender < Gender::Count; ++gender) {
            for (const bool plural : {false, true}) {
                for (int32_t possessive = 0; possessive < possessives; ++possessive) {
                    TAgreement agreement{gender, plural};
                    if (caseArticle) {
                        agreement.grammaticalCase = grammaticalCase;
                        agreement.article = *caseArticle;
                        agreement.possessive = possessive;
                    }
                    texts.push_back(AgreementText(agreement));
                }
            }
        }
    }
    return texts;
}

void AcceptedAnswer(const TAdjective& entry, int32_t category, int32_t endingKind,
                    const std::string& ending, bool withArticle, const TAgreement& agreement,
                    std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation) {
    BuildForCategory(category, entry, endingKind, ending, sComparative, sSuperlative, sComparative2,
                     sSuperlative2, sExplanation);
    if (entry.Code.starts_with('n')) {
        const bool twoForms = sComparative2 != sComparative || sSuperlative2 != sSuperlative;
        sComparative2.clear();
        sSuperlative2.clear();
        AddLine(sExplanation, ColloquialSentence);
        if (twoForms) {
            sExplanation += ColloquialFirstFormOnly;
        }
    }
    // An empty form (not comparable, or the second form of a colloquial word) stays empty: it
    // means that an empty answer is right.
    if (agreement.grammaticalCase) {
        const TNounPhrase phrase = NounPhraseOf(agreement);
        // The rule's example is the comparative as the builder gave it, before its ending.
        const std::string comparative = sComparative;
        for (std::string* form : {&sComparative, &sSuperlative, &sComparative2, &sSuperlative2}) {
            if (!form->empty()) {
                *form = DeclinedPhrase(*form, phrase);
            }
        }
        // A word that cannot be compared has no form to take an ending.
        if (!comparative.empty()) {
            AddLine(sExplanation, EndingRule(phrase, comparative));
        }
        return;
    }
    const std::string article = ArticleOf(agreement);
    if (!sSuperlative.empty()) {
        sSuperlative = SuperlativePhrase(sSuperlative, withArticle, article);
    }
    if (!sSuperlative2.empty()) {
        sSuperlative2 = SuperlativePhrase(sSuperlative2, withArticle, article);
    }
}

TAcceptedAnswer AcceptedAnswer(const TAdjective& entry, const TQuestion& question,
                               bool withArticle) {
    TAcceptedAnswer answer;
    AcceptedAnswer(entry, question.category, question.endingKind, question.ending, withArticle,
                   question.agreement, answer.comparative, answer.superlative, answer.comparative2,
                   answer.superlative2, answer.explanation);
    return answer;
}

} // namespace gradung
