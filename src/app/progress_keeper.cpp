// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_keeper.h"

#include "boxes.h"
#include "gradung_product.h"
#include "progress/schedule.h"
#include "progress_box.h"
#include "rules/classify.h"

#include <optional>
#include <utility>

namespace gradung {

namespace {

// Whether a recorded question can be asked as it stands: the file is the learner's to edit, and
// a value out of range would index past the tables of genders, cases and possessives.
bool CanAskAgain(const TDueWord& word) {
    // A question without a grammatical case passes; one that has a case needs it in range. The
    // possessive is checked whatever the article.
    const TAgreement& agreement = word.agreement;
    const auto article = static_cast<int32_t>(agreement.article);
    return word.formsAsked >= static_cast<int32_t>(FormsAsked::Comparative) &&
           word.formsAsked <= static_cast<int32_t>(FormsAsked::Both) && agreement.gender >= 0 &&
           agreement.gender < Gender::Count &&
           (!agreement.grammaticalCase || (*agreement.grammaticalCase >= 0 &&
                                           *agreement.grammaticalCase < GrammaticalCase::Count)) &&
           article >= static_cast<int32_t>(CaseArticle::Definite) &&
           article <= static_cast<int32_t>(CaseArticle::None) && agreement.possessive >= 0 &&
           agreement.possessive < static_cast<int32_t>(Possessives.size());
}

// The line break goes in only between two texts, so an empty one leaves no blank line.
std::string Joined(std::string first, const std::string& second) {
    if (!first.empty() && !second.empty())
        first += '\n';
    return first + second;
}

} // namespace

TProgressKeeper::TProgressKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {}

TProgressKeeper::~TProgressKeeper() = default;

TProgressStore& TProgressKeeper::Store() {
    // A store made in the middle of a test has missed its BeginTest, so it is told the settings
    // kept from there before an answer reaches it.
    if (!store_) {
        store_ = std::make_unique<TProgressStore>(folder_);
        store_->BeginTest(settings_);
    }
    return *store_;
}

// Keeps the settings in either case but does not create the store; Store() passes them on if it is
// made later.
void TProgressKeeper::BeginTest(const TTestSession& session) {
    const TTestSettings& settings = session.Running();
    settings_ = {static_cast<int32_t>(settings.formsAsked),
                 settings.superlativeWithArticle,
                 settings.AllCases(),
                 settings.onlyComparable,
                 settings.questions,
                 session.AsksAsMissed()};
    if (store_)
        store_->BeginTest(settings_);
}

std::string TProgressKeeper::Record(const TAnsweredQuestion& answered) {
    TProgressStore& store = Store();
    const TQuestion& question = answered.question;
    store.RecordAnswer({answered.entry, question.category, question.endingKind, question.ending,
                        static_cast<int32_t>(answered.formsAsked), answered.withArticle,
                        question.agreement, answered.typedComparative, answered.typedSuperlative,
                        answered.verdict.comparativeWrong, answered.verdict.superlativeWrong});
    // Taken after recording, so that a notice from this very answer is included, as is one that
    // StartWeaknesses left waiting.
    return store.TakeNotice();
}

std::string TProgressKeeper::EndTest(const TTestSession& session) {
    // Asked before Store(), so that a test without answers does not create the store.
    if (session.QuestionNumber() == 0)
        return {};
    TProgressStore& store = Store();
    // A statement of its own: as arguments of one call, EndTest and TakeNotice could run in either
    // order, and a notice from EndTest could be missed.
    std::string comparison = store.EndTest(session.QuestionNumber(), session.RightAnswers());
    return Joined(std::move(comparison), store.TakeNotice());
}

bool TProgressKeeper::StartWeaknesses(TTestSession& session) {
    const TAdjectives& list = session.List();
    const TTestSettings& settings = session.Pending();
    TProgressStore& store = Store();
    // Read once, so that the schedule and the text about it agree on the day even around midnight.
    const std::string today = SystemNow().day;
    const TSchedule schedule = ScheduleWeaknesses(store, list, today);
    std::vector<TQuestionAgain> queue;
    for (const TDueWord& word : schedule.due) {
        // Counts the questions taken, not the words looked at: with 10 asked for and 3 skipped,
        // the loop goes on to the 13th due word.
        if (static_cast<int32_t>(queue.size()) >= settings.questions)
            break;
        TQuestion question;
        // The store keeps the word, not the rule it was drawn for: the one it fits is that rule.
        // "Nur steigerbare Adjektive" keeps the others out here as well.
        const std::optional<int32_t> category = FittingCategory(
            list[word.index], settings.onlyComparable, question.endingKind, question.ending);
        if (!category || !CanAskAgain(word))
            continue;
        question.adjective = static_cast<int32_t>(word.index);
        question.category = *category;
        question.agreement = word.agreement;
        queue.push_back(
            {question, {static_cast<FormsAsked>(word.formsAsked), word.withArticle, word.reason}});
    }
    // With questions to ask, a notice waits in the store for the first answer's explanation.
    if (queue.empty()) {
        // An empty schedule stands in where words were due but none could be asked, since the real
        // one would still list them as due.
        MessageDlg(GRADUNG_DISPLAY_NAME,
                   Joined(NothingDueText(schedule.due.empty() ? schedule : TSchedule{}, today),
                          store.TakeNotice()),
                   QMessageBox::Information);
        return false;
    }
    session.StartAsMissed(std::move(queue));
    return true;
}

std::string TProgressKeeper::ShowProgress(QWidget* parent) {
    TProgressStore& store = Store();
    // The lambda may hold the store by reference because the box is modal and store_ is not
    // replaced meanwhile. The notice is taken after the box closes, which covers a deletion.
    ShowProgressBox(parent, store.Figures(), [&store] { return store.DeleteAll(); });
    return store.TakeNotice();
}

} // namespace gradung
