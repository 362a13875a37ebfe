// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz.h"

#include "platform/compose.h"
#include "platform/runtime.h"
#include "rules/rules.h"

#include <string_view>

namespace gradung {

namespace {

// r is drawn from 0 to 12, or to 13 while the not comparable words are in the draw, and the
// category is (r + 1) / 2: the regular category (and the not comparable one) gets one value of r,
// each of the others two.
constexpr int32_t kDrawComparable = 13;
constexpr int32_t kDrawAll = 14;

// A category that no unasked entry fits (or that only a few do, in a long list) must not hold up
// the question: after 201 candidates it is given up and drawn anew. The number is part of the
// game, not only of its speed: it decides how often the list's rarer categories are asked, and
// which questions a run with a given seed asks.
constexpr int32_t kCandidatesPerCategory = 201;

// The plural one time in five: it has one form for all three genders (die schnellsten), so it
// comes about as often as each singular article (4/15 each).
constexpr int32_t kNumberDraw = 5;

// The expected forms of a field for the verdict: the first form, then the second where it
// differs, or a note that an empty answer is right too.
std::string ExpectedForms(const std::string& first, const std::string& second) {
    if (second == first) {
        return first;
    }
    if (second.empty()) {
        return first + " (Umgangssprache)";
    }
    return first + "/" + second;
}

// The right forms of the fields asked as the list of mistakes gives them, or that the word
// cannot be compared.
std::string ListedForms(const std::string& comparative, const std::string& superlative) {
    if (comparative.empty() && superlative.empty()) {
        return "nicht steigerbar";
    }
    if (comparative.empty() || superlative.empty()) {
        return comparative + superlative;
    }
    return comparative + ", " + superlative;
}

// Blanks that a learner may type without seeing them: the blank, and the no-break space that
// some keyboards give for AltGr with the space bar.
constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0"};

// typed without the blanks at its start and end.
std::string_view WithoutOuterBlanks(std::string_view typed) {
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view blank : kBlanks) {
            if (typed.starts_with(blank)) {
                typed.remove_prefix(blank.size());
                cut = true;
            }
            if (typed.ends_with(blank)) {
                typed.remove_suffix(blank.size());
                cut = true;
            }
        }
    }
    return typed;
}

// Whether typed is no accepted form only for blanks at its start or end.
bool RightButForBlanks(const std::string& typed, const std::string& first,
                       const std::string& second) {
    const std::string_view bare = WithoutOuterBlanks(typed);
    return bare.size() != typed.size() && (bare == first || bare == second);
}

} // namespace

bool AsksComparative(FormsAsked formsAsked) {
    return formsAsked == FormsAsked::Comparative || formsAsked == FormsAsked::Both;
}

bool AsksSuperlative(FormsAsked formsAsked) {
    return formsAsked == FormsAsked::Superlative || formsAsked == FormsAsked::Both;
}

// An empty word would make a question of nothing, expecting "er" and "am sten".
bool CanAsk(const TAdjectives& list, const std::vector<bool>& asked, std::size_t index,
            bool allCases) {
    return index < asked.size() && !asked[index] && IsAskableWord(list[index].Positive) &&
           (!allCases || DeclinesAfterArticle(list[index].Positive));
}

// The two settings are read apart on purpose: the check mark acts from the next question on, so
// "Nur steigerbare Adjektive" switched on during a test keeps its "N" and "n" words out at once,
// while the odds of the category draw stay those the test started with until "Neu". Category
// NotComparable may then still be drawn, and is given up after its candidates.
bool AnyQuestionLeft(const TAdjectives& list, const std::vector<bool>& asked,
                     bool testOnlyComparable, bool onlyComparable, bool allCases) {
    int32_t endingKind = 0;
    std::string ending;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!CanAsk(list, asked, i, allCases)) {
            continue;
        }
        const std::optional<int32_t> category =
            FittingCategory(list[i], onlyComparable, endingKind, ending);
        if (category && !(testOnlyComparable && *category == Category::NotComparable)) {
            return true;
        }
    }
    return false;
}

int32_t DrawCategory(const TChance& chance, bool testOnlyComparable) {
    return (chance(testOnlyComparable ? kDrawComparable : kDrawAll) + 1) / 2;
}

// Candidates are drawn from the whole list and classified afresh, with no index by category:
// asked entries are passed over by drawing again, uncounted.
void DrawQuestion(const TChance& chance, const TAdjectives& list, const std::vector<bool>& asked,
                  bool testOnlyComparable, bool onlyComparable, bool allCases, int32_t& category,
                  int32_t& adjective, int32_t& endingKind, std::string& ending) {
    const auto count = static_cast<int32_t>(list.size());
    for (;;) {
        category = DrawCategory(chance, testOnlyComparable);
        for (int32_t candidates = 0; candidates < kCandidatesPerCategory; ++candidates) {
            do {
                adjective = chance(count);
            } while (!CanAsk(list, asked, static_cast<std::size_t>(adjective), allCases));
            if (FitsCategory(category, list[adjective], onlyComparable, endingKind, ending)) {
                return;
            }
        }
    }
}

// The number is drawn for every question, with the article or without; only its text waits for
// the article. Leaving the draw out would change nothing a learner sees, but every sequence of
// questions that a seed gives; for the same reason the case comes after it, and the possessive
// last.
TAgreement DrawAgreement(const TChance& chance, bool withArticle,
                         std::optional<CaseArticle> caseArticle) {
    TAgreement agreement;
    if (withArticle || caseArticle) {
        agreement.gender = chance(Gender::Count);
    }
    agreement.plural = chance(kNumberDraw) == 0;
    if (caseArticle) {
        agreement.grammaticalCase = chance(GrammaticalCase::Count);
        agreement.article = *caseArticle;
        if (*caseArticle == CaseArticle::Possessive) {
            agreement.possessive = chance(static_cast<int32_t>(Possessives.size()));
        }
    }
    return agreement;
}

TVerdict JudgeAnswer(FormsAsked formsAsked, const std::string& typedComparative,
                     const std::string& typedSuperlative, const std::string& sComparative,
                     const std::string& sSuperlative, const std::string& sComparative2,
                     const std::string& sSuperlative2) {
    const bool askComparative = AsksComparative(formsAsked);
    const bool askSuperlative = AsksSuperlative(formsAsked);
    // The forms come from the list's words, which are composed as they are loaded; an answer typed
    // with combining marks, as some keyboards give ü, is its precomposed twin.
    const std::string comparativeTyped = Composed(typedComparative);
    const std::string superlativeTyped = Composed(typedSuperlative);
    TVerdict verdict;
    verdict.comparativeWrong =
        askComparative && comparativeTyped != sComparative && comparativeTyped != sComparative2;
    verdict.superlativeWrong =
        askSuperlative && superlativeTyped != sSuperlative && superlativeTyped != sSuperlative2;
    if (verdict.Right()) {
        verdict.text = "Richtig!";
        return verdict;
    }

    // The right forms of the fields asked, whichever was wrong; none where the word cannot be
    // compared.
    const std::string comparative =
        askComparative && !sComparative.empty() ? ExpectedForms(sComparative, sComparative2) : "";
    const std::string superlative =
        askSuperlative && !sSuperlative.empty() ? ExpectedForms(sSuperlative, sSuperlative2) : "";
    verdict.text = "Falsch!";
    if (!comparative.empty()) {
        verdict.text += " K: " + comparative;
        if (formsAsked == FormsAsked::Both) {
            verdict.text += "; ";
        }
    }
    if (!superlative.empty()) {
        verdict.text += " S: " + superlative;
    }
    verdict.rightForms = ListedForms(comparative, superlative);
    if ((verdict.comparativeWrong &&
         RightButForBlanks(comparativeTyped, sComparative, sComparative2)) ||
        (verdict.superlativeWrong &&
         RightButForBlanks(superlativeTyped, sSuperlative, sSuperlative2))) {
        verdict.note = "Ihre Antwort hat ein Leerzeichen am Anfang oder Ende.";
    }
    return verdict;
}

std::string FormatCount(int32_t value, const std::string& percent) {
    const std::size_t blanks = value < 10 ? 3 : value < 100 ? 2 : 1;
    std::string text(blanks, ' ');
    text += IntToStr(value);
    if (!percent.empty()) {
        text += '%';
    }
    return text;
}

int32_t SuccessRate(int32_t correct, int32_t questions) {
    return RoundHalfEven(double(correct) / double(questions) * 100.0);
}

std::array<std::string, 4> ScoreTexts(int32_t questions, int32_t correct) {
    return {FormatCount(questions, ""), FormatCount(correct, ""),
            FormatCount(questions - correct, ""),
            FormatCount(SuccessRate(correct, questions), "%")};
}

} // namespace gradung
