// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress as the window keeps it: each judged answer handed to the store at once,
// the end of each test with its comparison, "Schwächen üben" drawn from the store's schedule and
// the Lernstand box. The store is made with the first answer or the first look at the progress,
// never on the way to the first window.
#pragma once

#include "progress/store.h"
#include "quiz/session.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QWidget;

namespace gradung {

class TProgressKeeper {
public:
    // The progress in folder (ProgressFolder()).
    explicit TProgressKeeper(std::filesystem::path folder);
    ~TProgressKeeper();
    TProgressKeeper(const TProgressKeeper&) = delete;
    TProgressKeeper& operator=(const TProgressKeeper&) = delete;

    // A test with settings begins; weaknesses: one of "Schwächen üben".
    void BeginTest(const TTestSettings& settings, bool weaknesses);
    // Records answered at once. Gives what the explanation box is to say about the progress,
    // each thing once: empty where all went well.
    std::string Record(const TAnsweredQuestion& answered);
    // The test ends with its score: "Erfolg 80 %, im letzten Test 65 %.", and any notice after it.
    std::string EndTest(int32_t questions, int32_t correct);

    // The questions of "Schwächen üben" on list, at most questions of them, the weakest first,
    // each as it was missed; where none is due, what tells the learner so and when the next is.
    std::variant<std::vector<TQuestionAgain>, std::string> Weaknesses(const TAdjectives& list,
                                                                      int32_t questions);

    // The Lernstand box over parent, until the learner closes it; gives any notice, as Record.
    std::string ShowProgress(QWidget* parent);

private:
    TProgressStore& Store();

    std::filesystem::path folder_;
    TStoredSettings settings_;
    std::unique_ptr<TProgressStore> store_;
};

} // namespace gradung
