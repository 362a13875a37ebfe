// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress, kept across runs in one SQLite file, lernstand.sqlite: a row for each
// test and one for each judged answer, each answer committed before the next question is shown.
// The store never throws and never stops the program: what goes wrong (a folder that cannot be
// written, a full disk, a damaged file, a file of a newer version) it says once in a notice, and
// answers it could not write it keeps and writes with the next one that can be.
#pragma once

#include "list/adjectives.h"
#include "progress/calendar.h"
#include "progress/figures.h"
#include "quiz/answer.h"
#include "quiz/quiz.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace gradung {

// The settings a test runs with.
struct TStoredSettings {
    // One of FormsAsked's values, as each row keeps it.
    int32_t formsAsked = static_cast<int32_t>(FormsAsked::Both);
    bool withArticle = false;
    bool allCases = false;
    bool onlyComparable = false;
    int32_t questions = 0;   // the number of questions set
    bool weaknesses = false; // drawn from the learner's weaknesses, not at random
};

// A judged answer: the question (its entry, rule and forms asked) and what was typed with the
// verdict of each form.
struct TAnswer {
    TAdjective entry;
    int32_t category = 0;
    int32_t endingKind = 0;
    std::string ending;
    int32_t formsAsked = static_cast<int32_t>(FormsAsked::Both);
    bool withArticle = false;
    TAgreement agreement;
    std::string typedComparative;
    std::string typedSuperlative;
    bool comparativeWrong = false;
    bool superlativeWrong = false;

    bool Right() const { return !comparativeWrong && !superlativeWrong; }
};

// A recorded answer as the schedule reads it back, oldest first.
struct TRecordedAnswer {
    std::string day;
    TAdjective entry;
    std::string group;
    int32_t formsAsked = static_cast<int32_t>(FormsAsked::Both);
    bool withArticle = false;
    TAgreement agreement;
    bool right = false;
};

// A word answered wrongly: its last wrong answer, the answers after it (all right, then) and the
// day of the last of them.
struct TWeakWord {
    TRecordedAnswer lastWrong;
    int32_t rightSince = 0;
    std::string lastDay;
};

class TProgressStore {
public:
    static constexpr const char* FileName = "lernstand.sqlite";
    // The version of the file's layout, in PRAGMA user_version.
    static constexpr int32_t SchemaVersion = 3;

    // The store in folder (ProgressFolder()); nothing is opened or made before it is needed, and
    // the file is made with the first answer.
    explicit TProgressStore(std::filesystem::path folder, TClock clock = SystemNow);
    ~TProgressStore();
    TProgressStore(const TProgressStore&) = delete;
    TProgressStore& operator=(const TProgressStore&) = delete;

    std::filesystem::path File() const { return folder_ / FileName; }

    // A new test begins; its row is written with its first answer, so that a test without
    // answers leaves nothing.
    void BeginTest(const TStoredSettings& settings);
    // Records answer at once, with any answers that could not be written before. False where it
    // could not be written now (it is kept for the next try).
    bool RecordAnswer(const TAnswer& answer);
    // Records answers in one transaction (filling a store at once).
    bool RecordAnswers(const std::vector<TAnswer>& answers);
    // The test ends with its score. Gives the end-of-test comparison with the test before it:
    // "Erfolg 80 %, im letzten Test 65 %."
    std::string EndTest(int32_t questions, int32_t correct);

    // What went wrong since the last call, each thing once; empty where nothing did.
    std::string TakeNotice();

    TProgressFigures Figures();
    // The figures' rule groups alone, the weakest first.
    std::vector<TGroupFigure> GroupFigures();
    // Every word ever answered wrongly, in the order of their last wrong answers.
    std::vector<TWeakWord> WeakWords();

    // Deletes every test and answer: the only way the program deletes progress, after the learner
    // has confirmed it. False where the file could not be written.
    bool DeleteAll();

private:
    enum class TState { Closed, Open, Off };

    // A test as the store writes it: its row once written, and its end once it has ended.
    struct TTestRecord {
        TStoredSettings settings;
        int64_t started = 0; // 0: at its first answer
        std::optional<int64_t> row;
        int64_t ended = 0;
        int32_t questions = 0;
        int32_t correct = 0;
    };
    struct TPending {
        TAnswer answer;
        TMoment moment;
        std::shared_ptr<TTestRecord> test;
    };

    bool Open(bool create);
    bool Prepare();
    bool SetAside(bool foreign);
    bool Flush();
    int WritePending(std::vector<TTestRecord*>& made);
    int WriteTestRow(TTestRecord& test, std::vector<TTestRecord*>& made);
    void ForgetRows();
    std::vector<TGroupFigure> Groups();
    std::string Reason(int sqliteCode) const;
    void WriteFailed(const std::string& reason);
    void Close();

    std::filesystem::path folder_;
    TClock clock_;
    sqlite3* db_ = nullptr;
    TState state_ = TState::Closed;
    std::string notice_;
    bool toldWriteFailure_ = false;
    bool settingAside_ = false;

    std::shared_ptr<TTestRecord> test_;               // the test running
    std::vector<std::shared_ptr<TTestRecord>> ended_; // ended, their ends not written yet
    std::vector<TPending> pending_;
};

// Whether group a is weaker than b: a lower rate, at a tie more answers, then by name.
bool WeakerGroup(const TGroupFigure& a, const TGroupFigure& b);

// The end-of-test comparison: "Erfolg 80 %, im letzten Test 65 %.", and for the first test
// "Erfolg 80 %, der erste Test im Lernstand."; without a store "Erfolg 80 %."
std::string ComparisonText(int32_t rate, std::optional<int32_t> previousRate, bool recorded);

} // namespace gradung
