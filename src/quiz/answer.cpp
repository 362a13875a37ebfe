#include "quiz/answer.h"

#include "rules/rules.h"

#include <array>
#include <string_view>

namespace gradung {

namespace {

struct GenderForms {
    std::string_view shown;   // in the article field
    std::string_view article; // of the singular
};
constexpr std::array<GenderForms, Gender::Count> Genders{
    {{"männlich", "der"}, {"weiblich", "die"}, {"sächlich", "das"}}};

// A line of its own, begun with CR LF, the line break of the Windows desktop the program was made
// for. The explanation box starts a line at CR LF, CR or LF alike, so the CR changes nothing on
// screen: it is no stray byte, and the explanation is compared as it is, CR and all.
constexpr std::string_view ColloquialSentence =
    "\r\nAußer in der Umgangssprache ist dieses Adjektiv nicht steigerbar.";
// Where the builder gave two forms, its explanation speaks of both, but a colloquial word keeps
// only the first, the usual one: the second slots now stand for the empty answer.
constexpr std::string_view ColloquialFirstFormOnly =
    " Hier gilt nur die übliche der beiden Formen.";

std::string ArticleOf(const TAgreement& agreement) {
    return agreement.plural ? kPluralMarker : std::string(Genders[agreement.gender].article);
}

} // namespace

std::string AgreementText(const TAgreement& agreement) {
    return std::string(Genders[agreement.gender].shown) +
           (agreement.plural ? ", Mehrzahl" : ", Einzahl");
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
        sExplanation += ColloquialSentence;
        if (twoForms) {
            sExplanation += ColloquialFirstFormOnly;
        }
    }
    // An empty superlative (not comparable, or the second form of a colloquial word) stays empty:
    // it means that an empty answer is right.
    const std::string article = ArticleOf(agreement);
    if (!sSuperlative.empty()) {
        sSuperlative = SuperlativePhrase(sSuperlative, withArticle, article);
    }
    if (!sSuperlative2.empty()) {
        sSuperlative2 = SuperlativePhrase(sSuperlative2, withArticle, article);
    }
}

} // namespace gradung
