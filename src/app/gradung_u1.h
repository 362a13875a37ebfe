// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the quiz's whole state and every handler of its menu and button. The handlers
// read the widgets, call the quiz's steps (quiz/quiz.h) and write the widgets.
#pragma once

#include "double_click_guard.h"
#include "list/adjectives.h"
#include "platform/random.h"
#include "quiz/quiz.h"
#include "ui_gradung.h"

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
    void mFileExitClick(QObject* Sender);
    void mSettingsQuestionsClick(QObject* Sender);
    void mSettingsType1Click(QObject* Sender);
    void mSettingsType2Click(QObject* Sender);
    void mSettingsType3Click(QObject* Sender);
    void mSettingsSupClick(QObject* Sender);
    void mSettingsCasesClick(QObject* Sender);
    void mSettingsExistsClick(QObject* Sender);
    void mHelpRulesClick(QObject* Sender);
    void mHelpAboutClick(QObject* Sender);
    void btQuestionClick(QObject* Sender);

    using Handler = void (TfGradung::*)(QObject*);
    void Bind(QAction* item, Handler handler);
    void SetupControls();
    void UseList(const std::filesystem::path& file, const TListReport& report, bool withContents);
    std::filesystem::path ListFolder() const;
    std::string NoQuestionText() const;
    int32_t QuestionsInTest() const;
    void StartTest();
    void ClearAnswerArea();
    void SetTypeMarks(int32_t type);
    // In every case both forms take the article, whether the superlative alone is set to or not.
    bool AsksWithArticle() const { return bArticle || bCases; }
    void AskQuestion();
    void EvaluateAnswer();
    void EndTest();
    void AnswerReturnPressed(QLineEdit* field);

    int32_t iQuestionsTemp = 0;
    int32_t iQuestions = 0;
    int32_t iTypeTemp = 0; // FormsAsked, as iType
    int32_t iType = 0;
    int32_t iQuestion = 0;
    int32_t iCorrect = 0;
    int32_t iRule = 0; // the current question's category
    int32_t iAdjective = 0;
    std::string sComparative;
    std::string sSuperlative;
    std::string sComparative2;
    std::string sSuperlative2;
    std::string sExplanation;
    bool bArticleTemp = false;
    bool bArticle = false;
    bool bCasesTemp = false; // both forms with the article in every case
    bool bCases = false;
    bool bExistsTemp = false;
    bool bExists = false;
    TAdjectives aAdjectives;
    std::vector<bool> aAsked;

    // The ending kind and ending of the current question's entry and what its forms agree with,
    // the questions of the test on the window answered wrongly, and the questions of a repeat test
    // in the order it asks them (empty in an ordinary test).
    int32_t iEndingKind = 0;
    std::string sEnding;
    TAgreement agreement;
    std::vector<TMistake> aMistakes;
    std::vector<TMistake> aRepeat;

    // The list in use, as it was found at start or chosen (empty while there is none), and the
    // pause after "Frage" that keeps a double click from answering at once.
    std::filesystem::path listFile;
    TDoubleClickGuard* questionClicks = nullptr;

    TRandom random;
    std::filesystem::path shippedListFolder;
};

} // namespace gradung
