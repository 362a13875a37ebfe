// SPDX-License-Identifier: GPL-3.0-or-later
// One test as a value: the list in use, the settings of the running test and those waiting for the
// next one, the asked flags, the counts, the mistakes, the questions a repeat still has to ask,
// and the question open now with its accepted answer. Its operations are the steps of a test;
// the window shows what they give, and a test of the quiz needs no window.
#pragma once

#include "list/adjectives.h"
#include "quiz/answer.h"
#include "quiz/chance.h"
#include "quiz/mistakes.h"
#include "quiz/quiz.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gradung {

// What a test asks.
struct TTestSettings {
    // Fewer than ten questions make no test worth a score: each answer would move the rate by
    // more than ten points. A repeat of one's mistakes may be shorter; it is no setting.
    static constexpr int32_t kFewestQuestions = 10;

    int32_t questions = 20;
    FormsAsked formsAsked = FormsAsked::Both;
    bool superlativeWithArticle = false;
    // Where set, both forms are asked inside a noun phrase of a drawn case that begins with this
    // article (den schnelleren, meinem schnelleren, schnellerem); unset, the forms alone, the
    // superlative with "am" or its own article.
    std::optional<CaseArticle> caseArticle = std::nullopt;
    bool onlyComparable = false;

    // The number the learner typed, raised to the fewest a test has.
    void SetQuestions(int32_t typed) {
        questions = typed < kFewestQuestions ? kFewestQuestions : typed;
    }
    // The menu's three items of the article in every case, at most one of them ticked: choosing
    // one ticks it alone, choosing the ticked one unticks it and asks the forms alone again.
    void ChooseCaseArticle(CaseArticle article) {
        caseArticle = caseArticle == article ? std::nullopt : std::optional(article);
    }
    bool AllCases() const { return caseArticle.has_value(); }
    // In every case both forms take the article, whether the superlative alone is set to or not.
    bool WithArticle() const { return superlativeWithArticle || AllCases(); }
};

// Why no question can be asked: no list has been loaded, the list holds no word that can be
// asked, it holds none that can be compared while only those are to be asked, or none of its
// words that the settings let in is left in this test.
enum class NoQuestion { NoList, NoAskableWord, NoComparableWord, NoneLeft };

// reason in a sentence for the learner, with what to do about it where anything can be done: the
// list's name and number of entries say which list holds no word to ask.
std::string NoQuestionText(NoQuestion reason, const std::string& listName, std::size_t entries);

// How a question is asked again as it was once missed, whatever the running test's settings:
// its forms, whether its superlative takes the article, and why it is asked again.
struct TAskedAs {
    FormsAsked formsAsked = FormsAsked::Both;
    bool withArticle = false;
    std::string reason; // "Zuletzt am 2. Januar falsch beantwortet."
};

// A question to ask again, and how.
struct TQuestionAgain {
    TQuestion question;
    TAskedAs askedAs;
};

// An answer judged, with everything about its question: what a record of the learner's answers
// keeps of it.
struct TAnsweredQuestion {
    int32_t number = 0; // of the question in its test, from 1
    TAdjective entry;
    TQuestion question;
    FormsAsked formsAsked = FormsAsked::Both;
    bool withArticle = false; // the superlative (or, with a case, both forms) with the article
    std::string typedComparative;
    std::string typedSuperlative;
    TVerdict verdict;
};

class TTestSession {
public:
    // Makes list the list in use, with no word of it asked yet; the test on it begins at Start.
    void UseList(TAdjectives list);
    bool HasList() const { return hasList_; }
    const TAdjectives& List() const { return list_; }

    // The settings the next test starts with, which the menu changes.
    TTestSettings& Pending() { return pending_; }
    const TTestSettings& Pending() const { return pending_; }
    // Those of the test under way.
    const TTestSettings& Running() const { return running_; }

    // A new test with the pending settings, of questions drawn from the list.
    void Start();
    // A new test with the pending settings that asks queue, in its order, and then ends (an empty
    // queue draws, as Start does). The queue's questions are about entries of the list in use.
    void Start(std::vector<TQuestion> queue);
    // A new test with the pending settings that asks queue, in its order, each question in its
    // agreement and in the forms of its askedAs, and then ends.
    void StartAsMissed(std::vector<TQuestionAgain> queue);
    // A new test of the questions answered wrongly so far in this one, each once in an order drawn
    // by chance, with the settings of this one. False where there were none, and nothing changes.
    bool RepeatMistakes(const TChance& chance);

    // Asks the next question: drawn by chance, or the next one of the queue. onlyComparable is the
    // menu's check mark as it stands now, which the draw follows from the next question on, while
    // the odds of its categories stay those of the running test until the next one starts.
    std::variant<TQuestion, NoQuestion> Ask(const TChance& chance, bool onlyComparable);
    // The question asked last, its entry and its accepted answer: only once Ask gave one.
    const TQuestion& Question() const { return question_; }
    const TAdjective& Entry() const { return list_[question_.adjective]; }
    const TAcceptedAnswer& Accepted() const { return accepted_; }
    // How the question asked last is asked: the running settings, or those it was missed in.
    FormsAsked QuestionForms() const { return askedAs_.formsAsked; }
    bool QuestionWithArticle() const { return askedAs_.withArticle; }
    // Why it is asked again; empty in a test of drawn questions or of this run's mistakes.
    const std::string& QuestionReason() const { return askedAs_.reason; }
    // Whether the test asks its questions as they were once missed (StartAsMissed, and a repeat
    // of the mistakes of such a test).
    bool AsksAsMissed() const { return !queueAskedAs_.empty(); }

    // Judges the typed forms of the question asked last and counts the answer: once for each
    // question Ask gave.
    TAnsweredQuestion Judge(const std::string& typedComparative,
                            const std::string& typedSuperlative);

    // The number of the question asked last, 0 before the first, and of the questions in this
    // test: the running setting, or the length of the queue.
    int32_t QuestionNumber() const { return questionNumber_; }
    int32_t QuestionsInTest() const;
    int32_t RightAnswers() const { return rightAnswers_; }
    // Whether the question asked last is the test's last: once it is judged, the test is over.
    bool Finished() const { return questionNumber_ >= QuestionsInTest(); }

    const std::vector<TMistake>& Mistakes() const { return mistakes_; }
    // The score's four values for the rows "Fragen", "Richtig", "Falsch" and "Erfolg", once an
    // answer has been judged.
    std::array<std::string, 4> ScoreTexts() const;
    // The list of this test's mistakes, as its end shows it.
    std::string MistakesText() const;

private:
    void Begin(std::vector<TQuestion> queue, std::vector<TAskedAs> askedAs = {});
    // Why Ask has no question, with the check mark onlyComparable as it stands.
    NoQuestion WhyNoQuestion(bool onlyComparable) const;

    TAdjectives list_;
    bool hasList_ = false;
    std::vector<bool> asked_;

    TTestSettings pending_;
    // Until the first test starts none is running, and its count is 0.
    TTestSettings running_{.questions = 0};

    int32_t questionNumber_ = 0;
    int32_t rightAnswers_ = 0;
    std::vector<TMistake> mistakes_;
    std::vector<TQuestion> queue_; // empty in a test of drawn questions
    // Beside queue_, for each of its questions, where they are asked as once missed; else empty.
    std::vector<TAskedAs> queueAskedAs_;

    TQuestion question_;
    TAcceptedAnswer accepted_;
    TAskedAs askedAs_;
};

} // namespace gradung
