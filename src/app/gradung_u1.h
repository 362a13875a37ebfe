// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: every handler of its menu and button, and the test it shows. The handlers read
// the widgets, call the steps of the test (quiz/session.h) and write the widgets.
#pragma once

#include "double_click_guard.h"
#include "list/adjectives.h"
#include "platform/random.h"
#include "platform/system.h"
#include "progress_keeper.h"
#include "quiz/session.h"
#include "ui_gradung.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace gradung {

class TfGradung : public QMainWindow, private Ui::TFGRADUNG {
    Q_OBJECT

public:
    explicit TfGradung(QWidget* parent = nullptr);
    // Looks for the shipped word list in shippedListFolder instead of the installation's folder.
    explicit TfGradung(std::filesystem::path shippedListFolder, QWidget* parent = nullptr);

    // Restarts the random sequence from seed, so that a run can be repeated.
    void Reseed(uint64_t seed) { random.Seed(seed); }

private:
    void FormCreate(QObject* Sender);
    void mFileNewClick(QObject* Sender);
    void mFileOpenClick(QObject* Sender);
    void mFileRepeatClick(QObject* Sender);
    void mFileWeaknessesClick(QObject* Sender);
    void mFileProgressClick(QObject* Sender);
    void mFileExitClick(QObject* Sender);
    void mSettingsQuestionsClick(QObject* Sender);
    void mSettingsType1Click(QObject* Sender);
    void mSettingsType2Click(QObject* Sender);
    void mSettingsType3Click(QObject* Sender);
    void mSettingsSupClick(QObject* Sender);
    // One handler for the three items of the article in every case: Sender is the one chosen,
    // and the marks show what the choice left.
    void mSettingsCasesClick(QObject* Sender);
    void mSettingsExistsClick(QObject* Sender);
    void mHelpRulesClick(QObject* Sender);
    void mHelpAboutClick(QObject* Sender);
    void btQuestionClick(QObject* Sender);

    using Handler = void (TfGradung::*)(QObject*);
    void Bind(QAction* item, Handler handler);
    void SetupControls();
    void UseList(TAdjectives list, const std::filesystem::path& file, const TListReport& report,
                 bool withContents);
    void StartTest();
    void SetTypeMarks(FormsAsked type);
    // The items of the article in every case, each with the article its noun phrases begin with.
    std::array<std::pair<QAction*, CaseArticle>, 3> CaseItems() const {
        return {{{mSettingsCases, CaseArticle::Definite},
                 {mSettingsCasesPossessive, CaseArticle::Possessive},
                 {mSettingsCasesNone, CaseArticle::None}}};
    }
    void AskQuestion();
    void EvaluateAnswer();
    void EndTest(const std::string& reason);
    void AnswerReturnPressed(QLineEdit* field);

    TTestSession session;
    TProgressKeeper progress{ProgressFolder()};

    // The list in use, as it was found at start or chosen (empty while there is none), and the
    // pause after "Frage" that keeps a double click from answering at once.
    std::filesystem::path listFile;
    TDoubleClickGuard* questionClicks = nullptr;

    TRandom random;
    std::filesystem::path shippedListFolder;
};

} // namespace gradung
