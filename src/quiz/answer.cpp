// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answer.h"

#include "rules/rules.h"

#include <array>
#include <string_view>

namespace gradung {

namespace {

// As the article field shows them.
constexpr std::array<std::string_view, Gender::Count> GendersShown{"männlich", "weiblich",
                                                                   "sächlich"};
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

// The superlative alone takes the article of the nominative.
std::string ArticleOf(const TAgreement& agreement) {
    return agreement.plural
               ? kPluralMarker
               : std::string(DefiniteArticle(GrammaticalCase::Nominative, agreement.gender, false));
}

} // namespace

std::string AgreementText(const TAgreement& agreement) {
    std::string text;
    if (agreement.grammaticalCase) {
        text = std::string(CasesShown[*agreement.grammaticalCase]) + ", ";
    }
    return text + std::string(GendersShown[agreement.gender]) +
           (agreement.plural ? ", Mehrzahl" : ", Einzahl");
}

std::vector<std::string> AgreementTexts(bool withCase) {
    std::vector<std::string> texts;
    const int32_t cases = withCase ? GrammaticalCase::Count : 1;
    for (int32_t grammaticalCase = 0; grammaticalCase < cases; ++grammaticalCase) {
        for (int32_t gender = 0; gender < Gender::Count; ++gender) {
            for (const bool plural : {false, true}) {
                TAgreement agreement{gender, plural};
                if (withCase) {
                    agreement.grammaticalCase = grammaticalCase;
                }
                texts.push_back(AgreementText(agreement));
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
        for (std::string* form : {&sComparative, &sSuperlative, &sComparative2, &sSuperlative2}) {
            if (!form->empty()) {
                *form = ArticlePhrase(*form, *agreement.grammaticalCase, agreement.gender,
                                      agreement.plural);
            }
        }
        // A word that cannot be compared has no form to take an ending.
        if (!sComparative.empty()) {
            AddLine(sExplanation, WeakEndingRule);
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
