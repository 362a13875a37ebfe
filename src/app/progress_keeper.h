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
#include <optional>
#include <string>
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

    // The test of session begins, with its running settings.
    void BeginTest(const TTestSession& session);
    // Records answered at once. Gives what the explanation box is to say about the progress,
    // each thing once: empty where all went well.
    std::string Record(const TAnsweredQuestion& answered);
    // The test of session ends with its score: gives "Erfolg 80 %, im letzten Test 65 %.", with
    // any notice after it; empty where nothing was answered, which leaves nothing to record.
    std::string EndTest(const TTestSession& session);

    // Starts a test of session that asks the words of its list due for practice, at most as many
    // as the pending settings ask, the weakest first, each as it was missed. False where none is
    // due: a box tells the learner so and when the next word is, and nothing changes.
    bool StartWeaknesses(TTestSession& session);

    // The Lernstand box over parent, until the learner closes it; gives any notice, as Record.
    std::string ShowProgress(QWidget* parent);

private:
    TProgressStore& Store();

    std::filesystem::path folder_;
    TStoredSettings settings_;
    std::unique_ptr<TProgressStore> store_;
};

} // namespace gradung
