// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/session.h"

#include <algorithm>
#include <utility>

namespace gradung {

std::string NoQuestionText(NoQuestion reason, const std::string& listName, std::size_t entries) {
    const std::string openListHint =
        "Mit „Datei › Wortliste öffnen …“ (Strg+O) lässt sich eine Wortliste öffnen.";
    switch (reason) {
    case NoQuestion::NoList:
        return "Es ist keine Wortliste geladen. " + openListHint;
    case NoQuestion::NoAskableWord:
        return ContentsText(listName, entries, 0) + " " + openListHint;
    case NoQuestion::NoComparableWord:
        return "Die Wortliste " + listName +
               " enthält kein steigerbares Adjektiv, und „Einstellungen › Nur steigerbare "
               "Adjektive“ ist eingeschaltet. Ende des Tests.";
    case NoQuestion::NoneLeft:
        break;
    }
    return "Es sind keine passenden Adjektive mehr übrig. Ende des Tests.";
}

void TTestSession::UseList(TAdjectives list) {
    list_ = std::move(list);
    hasList_ = true;
    asked_.assign(list_.size(), false);
}

void TTestSession::Start() {
    Start({});
}

void TTestSession::Start(std::vector<TQuestion> queue) {
    running_ = pending_;
    Begin(std::move(queue));
}

void TTestSession::StartAsMissed(std::vector<TQuestionAgain> queue) {
    running_ = pending_;
    std::vector<TQuestion> questions;
    std::vector<TAskedAs> askedAs;
    for (TQuestionAgain& again : queue) {
        questions.push_back(std::move(again.question));
        askedAs.push_back(std::move(again.askedAs));
    }
    Begin(std::move(questions), std::move(askedAs));
}

bool TTestSession::RepeatMistakes(const TChance& chance) {
    if (mistakes_.empty()) {
        return false;
    }
    std::vector<TQuestion> queue;
    std::vector<TAskedAs> askedAs;
    for (TMistake& mistake : RepeatOrder(chance, mistakes_)) {
        // A test of questions asked as once missed asks each word once: its way of asking it
        // follows the word, and today's mistake is why it is asked now.
        if (!queueAskedAs_.empty()) {
            const auto asked =
                std::find_if(queue_.begin(), queue_.end(), [&](const TQuestion& question) {
                    return question.adjective == mistake.question.adjective;
                });
            TAskedAs again = queueAskedAs_[static_cast<std::size_t>(asked - queue_.begin())];
            again.reason.clear();
            askedAs.push_back(std::move(again));
        }
        queue.push_back(std::move(mistake.question));
    }
    Begin(std::move(queue), std::move(askedAs));
    return true;
}

void TTestSession::Begin(std::vector<TQuestion> queue, std::vector<TAskedAs> askedAs) {
    queue_ = std::move(queue);
    queueAskedAs_ = std::move(askedAs);
    questionNumber_ = 0;
    rightAnswers_ = 0;
    mistakes_.clear();
    std::fill(asked_.begin(), asked_.end(), false);
}

// A queue asks each of its questions once; the running count of questions stays the setting it
// is, so that the number box goes on showing it.
int32_t TTestSession::QuestionsInTest() const {
    return queue_.empty() ? running_.questions : static_cast<int32_t>(queue_.size());
}

NoQuestion TTestSession::WhyNoQuestion(bool onlyComparable) const {
    if (!hasList_) {
        return NoQuestion::NoList;
    }
    if (AskableEntries(list_) == 0) {
        return NoQuestion::NoAskableWord;
    }
    // Were no word of the list asked yet, the check mark would still keep every one out: the
    // mark, not the test, is why there is nothing to ask.
    const std::vector<bool> noneAsked(list_.size(), false);
    const bool allCases = running_.AllCases();
    if (onlyComparable &&
        !AnyQuestionLeft(list_, noneAsked, running_.onlyComparable, true, allCases) &&
        AnyQuestionLeft(list_, noneAsked, false, false, allCases)) {
        return NoQuestion::NoComparableWord;
    }
    return NoQuestion::NoneLeft;
}

std::variant<TQuestion, NoQuestion> TTestSession::Ask(const TChance& chance, bool onlyComparable) {
    const bool fromQueue = !queue_.empty();
    const bool allCases = running_.AllCases();
    const bool anyLeft = fromQueue ? questionNumber_ < QuestionsInTest()
                                   : AnyQuestionLeft(list_, asked_, running_.onlyComparable,
                                                     onlyComparable, allCases);
    if (!anyLeft) {
        return WhyNoQuestion(onlyComparable);
    }

    TQuestion question = fromQueue ? queue_[questionNumber_] : TQuestion{};
    const bool askedAsMissed = fromQueue && !queueAskedAs_.empty();
    askedAs_ = askedAsMissed ? queueAskedAs_[static_cast<std::size_t>(questionNumber_)]
                             : TAskedAs{running_.formsAsked, running_.WithArticle(), {}};
    // A queued question in every case, or one asked as it was missed, is asked in the case,
    // gender and number it comes with; the superlative alone with the article draws its gender
    // and number anew. The agreement is drawn before the entry, as a seed's sequence of questions
    // has it.
    if (!(fromQueue && allCases) && !askedAsMissed) {
        question.agreement =
            DrawAgreement(chance, running_.superlativeWithArticle, running_.caseArticle);
    }
    if (!fromQueue) {
        DrawQuestion(chance, list_, asked_, running_.onlyComparable, onlyComparable, allCases,
                     question.category, question.adjective, question.endingKind, question.ending);
    }
    ++questionNumber_;
    asked_[question.adjective] = true;
    question_ = std::move(question);
    accepted_ = AcceptedAnswer(Entry(), question_, askedAs_.withArticle);
    return question_;
}

TAnsweredQuestion TTestSession::Judge(const std::string& typedComparative,
                                      const std::string& typedSuperlative) {
    TAnsweredQuestion answered{questionNumber_,
                               Entry(),
                               question_,
                               askedAs_.formsAsked,
                               askedAs_.withArticle,
                               typedComparative,
                               typedSuperlative,
                               JudgeAnswer(askedAs_.formsAsked, typedComparative, typedSuperlative,
                                           accepted_.comparative, accepted_.superlative,
                                           accepted_.comparative2, accepted_.superlative2)};
    if (answered.verdict.Right()) {
        ++rightAnswers_;
    } else {
        mistakes_.push_back({question_, answered.verdict.rightForms});
    }
    return answered;
}

std::array<std::string, 4> TTestSession::ScoreTexts() const {
    return gradung::ScoreTexts(questionNumber_, rightAnswers_);
}

std::string TTestSession::MistakesText() const {
    return gradung::MistakesText(list_, mistakes_);
}

} // namespace gradung
