// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's steps as free routines: the draw of a question, and judging the typed forms with the
// verdict and the score. The test session (quiz/session.h) holds the state of a test; these
// routines take what they need of it and give back what it keeps and the window shows.
#pragma once

#include "list/adjectives.h"
#include "quiz/answer.h"
#include "quiz/chance.h"
#include "quiz/mistakes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gradung {

// Which forms a test asks.
enum class FormsAsked { Comparative, Superlative, Both };

bool AsksComparative(FormsAsked formsAsked);
bool AsksSuperlative(FormsAsked formsAsked);

// Whether the entry at index may be drawn: it has an asked flag (none after a failed load), not
// yet set, and a word that a learner can be asked (IsAskableWord); in a test of every case
// (allCases), with any article or none, one whose forms decline (DeclinesAfterArticle).
bool CanAsk(const TAdjectives& list, const std::vector<bool>& asked, std::size_t index,
            bool allCases);

// Whether a question can be drawn: an entry that can be asked and fits a category the draw can
// give. testOnlyComparable is the running test's setting, which leaves category NotComparable out
// of the draw; onlyComparable the menu's check mark as it stands, which keeps the "N…" and "n…"
// entries out; allCases the running test's article in every case (see CanAsk).
bool AnyQuestionLeft(const TAdjectives& list, const std::vector<bool>& asked,
                     bool testOnlyComparable, bool onlyComparable, bool allCases);

// A rule category: the regular one half as often as each of the others, NotComparable as often
// as the regular one and only where testOnlyComparable is off.
int32_t DrawCategory(const TChance& chance, bool testOnlyComparable);

// Draws a category and an entry that can be asked and fits it, with the entry's ending kind and
// ending for Est. Only where AnyQuestionLeft holds for the same settings: else nothing ends it.
void DrawQuestion(const TChance& chance, const TAdjectives& list, const std::vector<bool>& asked,
                  bool testOnlyComparable, bool onlyComparable, bool allCases, int32_t& category,
                  int32_t& adjective, int32_t& endingKind, std::string& ending);

// What a question's forms agree with: the gender, drawn withArticle or in a test of every case;
// the number, drawn always; in a test of every case, whose noun phrases begin with caseArticle,
// the case and, after a possessive, which of Possessives it is.
TAgreement DrawAgreement(const TChance& chance, bool withArticle,
                         std::optional<CaseArticle> caseArticle);

// The answer step's judgement of one answer.
struct TVerdict {
    bool comparativeWrong = false;
    bool superlativeWrong = false;
    std::string text;       // for the verdict field: "Richtig!", or "Falsch!" and the right forms
    std::string rightForms; // of a wrong answer, as the list of the test's mistakes gives them
    std::string note;       // for the explanation box: why a wrong answer that looks right is
                            // wrong; empty where nothing needs saying

    bool Right() const { return !comparativeWrong && !superlativeWrong; }
};

// Judges the typed forms of the fields asked against the accepted answer: each field is right
// when it is exactly one of its two forms (case and blanks count) once composed (Composed). A wrong
// field that would be right without the blanks at its start or end gets a note that says so,
// since the right forms shown beside it look just like it.
TVerdict JudgeAnswer(FormsAsked formsAsked, const std::string& typedComparative,
                     const std::string& typedSuperlative, const std::string& sComparative,
                     const std::string& sSuperlative, const std::string& sComparative2,
                     const std::string& sSuperlative2);

// A value of the score, right-aligned to four characters up to 999: a blank and the decimal
// value, two more blanks in front below 10, one more below 100; "%" appended when percent is not
// empty.
std::string FormatCount(int32_t value, const std::string& percent);

// correct of questions (at least 1) in whole percent, a half rounded to the even neighbour.
int32_t SuccessRate(int32_t correct, int32_t questions);

// The score's four values, for the rows "Fragen", "Richtig", "Falsch" and "Erfolg".
std::array<std::string, 4> ScoreTexts(int32_t questions, int32_t correct);

} // namespace gradung
