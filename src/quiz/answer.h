// The accepted answer of a question: the forms the answer step takes as right and the explanation
// it shows. The one place that says what is accepted; the window and every test and check of the
// rules ask it.
#pragma once

#include "list/adjectives.h"

#include <cstdint>
#include <string>

namespace gradung {

// The genders of the article form, with the values the gender draw gives them.
namespace Gender {
inline constexpr int32_t Masculine = 0;
inline constexpr int32_t Feminine = 1;
inline constexpr int32_t Neuter = 2;
inline constexpr int32_t Count = 3;
} // namespace Gender

// The gender (one of Gender's values) and number that a superlative with article agrees with:
// der schnellste, die schnellsten.
struct TAgreement {
    int32_t gender = Gender::Masculine;
    bool plural = false;
};

// agreement as the article field shows it: "männlich, Einzahl".
std::string AgreementText(const TAgreement& agreement);

// The accepted answer of a question about entry, which fits category (with the ending kind and
// ending that FitsCategory gave for Est), into the five answer fields: the forms and explanation
// of the category's builder; for an entry comparable in colloquial speech only ("n…") no second
// forms, so that an empty answer is right too, and a sentence that says why (and, where the
// builder gave two forms, that only the usual one counts); the superlatives as the learner types
// them, with "am" or, withArticle, with the article of agreement.
void AcceptedAnswer(const TAdjective& entry, int32_t category, int32_t endingKind,
                    const std::string& ending, bool withArticle, const TAgreement& agreement,
                    std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation);

} // namespace gradung
