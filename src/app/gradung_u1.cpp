// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradung_u1.h"

#include "answer_area.h"
#include "boxes.h"
#include "design_font.h"
#include "design_scale.h"
#include "gradung_product.h"
#include "install_folder.h"
#include "placement.h"
#include "platform/file.h"
#include "platform/runtime.h"
#include "rules_box.h"
#include "widget_text.h"

#include <optional>
#include <utility>
#include <variant>

namespace gradung {

namespace {
const std::string kCaptionQuestion = "Frage";
const std::string kCaptionAnswer = "Antwort";
} // namespace

TfGradung::TfGradung(QWidget* parent) : TfGradung(ShippedListFolder(), parent) {}

TfGradung::TfGradung(std::filesystem::path shippedListFolder, QWidget* parent)
    : QMainWindow(parent), shippedListFolder(std::move(shippedListFolder)) {
    setupUi(this);
    SetupControls();
    ScaleFromDesign(this);
    for (QLabel* label : {Label1, Label2, Label3, laArticle})
        FitToDesignWidth(label);
    for (QLabel* label : {Label1, Label2, Label3, laArticle, laQuestion})
        SetCaption(label, label->text());
    PlaceOnScreen(this);

    Bind(mFileNew, &TfGradung::mFileNewClick);
    Bind(mFileOpen, &TfGradung::mFileOpenClick);
    Bind(mFileRepeat, &TfGradung::mFileRepeatClick);
    Bind(mFileWeaknesses, &TfGradung::mFileWeaknessesClick);
    Bind(mFileProgress, &TfGradung::mFileProgressClick);
    Bind(mFileExit, &TfGradung::mFileExitClick);
    Bind(mSettingsQuestions, &TfGradung::mSettingsQuestionsClick);
    Bind(mSettingsType1, &TfGradung::mSettingsType1Click);
    Bind(mSettingsType2, &TfGradung::mSettingsType2Click);
    Bind(mSettingsType3, &TfGradung::mSettingsType3Click);
    Bind(mSettingsSup, &TfGradung::mSettingsSupClick);
    for (const auto& [item, article] : CaseItems())
        Bind(item, &TfGradung::mSettingsCasesClick);
    Bind(mSettingsExists, &TfGradung::mSettingsExistsClick);
    Bind(mHelpRules, &TfGradung::mHelpRulesClick);
    Bind(mHelpAbout, &TfGradung::mHelpAboutClick);
    questionClicks = new TDoubleClickGuard(btQuestion);
    connect(btQuestion, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { btQuestionClick(btQuestion); }); });
    connect(edComp, &QLineEdit::returnPressed, this, [this] { AnswerReturnPressed(edComp); });
    connect(edSup, &QLineEdit::returnPressed, this, [this] { AnswerReturnPressed(edSup); });

    RunGuarded([this] { FormCreate(this); });
}

void TfGradung::SetupControls() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    UseFixedPitch(sgEval);

    // The first question is a Return away: the window opens with the button in focus, not with
    // the first control of its focus chain, which is the explanation box.
    btQuestion->setFocus();
}

void TfGradung::Bind(QAction* item, Handler handler) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
        // A checkable item has just ticked or unticked itself; only the handlers move a mark.
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        RunGuarded([this, item, handler] { (this->*handler)(item); });
    });
}

// The pending settings start as the defaults the menu shows, and the seed is set before the
// list, which may be missing: a list opened after such a start begins its test with them.
void TfGradung::FormCreate(QObject* /*Sender*/) {
    random.Seed(TickCount());
    TAdjectives list;
    const std::filesystem::path file = FindAdjectives(shippedListFolder);
    const TListReport report = WhileBusy([&] { return ReadReportedAdjectives(list, file); });
    UseList(std::move(list), file, report, false);
}

// Makes list, just read from file, the list in use and starts a new test on it; the explanation
// box tells what report has to tell, withContents which list it is and how many words it holds.
void TfGradung::UseList(TAdjectives list, const std::filesystem::path& file,
                        const TListReport& report, bool withContents) {
    session.UseList(std::move(list));
    listFile = file;
    mFileNew->trigger();

    // Once, in the box the first question's explanation will take over: "Neu" has just emptied it.
    AddLines(edDetails, report.Message(PathText(file), withContents));
}

void TfGradung::mFileNewClick(QObject* /*Sender*/) {
    session.Start();
    StartTest();
}

// A list the learner chooses replaces the one in use for the rest of the run; nothing of it is
// kept for the next start. One that cannot be used is told in a box, and the test goes on. The
// file box starts in the folder of the list in use, or else in the one the program was started in.
void TfGradung::mFileOpenClick(QObject* /*Sender*/) {
    const std::optional<std::filesystem::path> file = OpenFileBox(
        "Wortliste öffnen", FolderOf(listFile), "Textdateien (*.txt);;Alle Dateien (*)");
    if (!file)
        return;
    TAdjectives list;
    TListReport report;
    const std::string failure = WhileBusy([&] { return ReadChosenList(list, report, *file); });
    if (failure.empty())
        UseList(std::move(list), *file, report, true);
    else
        MessageDlg(GRADUNG_DISPLAY_NAME, failure, QMessageBox::Warning);
}

// A test of the questions answered wrongly in the test on the window, each once, in random order,
// with the settings of that test; the pending settings wait for "Neu".
void TfGradung::mFileRepeatClick(QObject* /*Sender*/) {
    if (session.RepeatMistakes(random))
        StartTest();
}

// A test of the words due for practice; with none due, the test on the window goes on.
void TfGradung::mFileWeaknessesClick(QObject* /*Sender*/) {
    if (progress.StartWeaknesses(session))
        StartTest();
}

void TfGradung::mFileProgressClick(QObject* /*Sender*/) {
    AddLines(edDetails, progress.ShowProgress(this));
}

// Puts the window into its state before the first question of a test with the running settings.
// Words asked as they were missed come in any case: the field fits the longest case's texts.
void TfGradung::StartTest() {
    const TTestSettings& settings = session.Running();
    progress.BeginTest(session);
    ShowAnswerFields(*this, settings.formsAsked, settings.WithArticle());
    const auto cases = session.AsksAsMissed() ? CaseArticle::None : settings.caseArticle;
    FitTextsToField(edArticle, ToQt(AgreementTexts(cases)));

    SetCaption(laQuestion, QStringLiteral("Frage:"));
    edPos->clear();
    edArticle->clear();
    ClearAnswerArea(*this);
    sgEval->SetColumn(1, {});

    btQuestion->setText(ToQt(kCaptionQuestion));
    btQuestion->setEnabled(true);
    // Return asks, rather than moving on to the next answer field of a test not yet asked.
    btQuestion->setFocus();
    questionClicks->Stop();
    mFileRepeat->setEnabled(false);
}

void TfGradung::mFileExitClick(QObject* /*Sender*/) {
    close();
}

void TfGradung::mSettingsQuestionsClick(QObject* /*Sender*/) {
    const std::string text =
        InputBox(GRADUNG_DISPLAY_NAME, "Anzahl der Fragen", IntToStr(session.Running().questions));
    if (text.empty())
        return;
    session.Pending().SetQuestions(StrToInt(text));
}

void TfGradung::SetTypeMarks(FormsAsked type) {
    mSettingsType1->setChecked(type == FormsAsked::Comparative);
    mSettingsType2->setChecked(type == FormsAsked::Superlative);
    mSettingsType3->setChecked(type == FormsAsked::Both);
    session.Pending().formsAsked = type;
}

void TfGradung::mSettingsType1Click(QObject* /*Sender*/) {
    SetTypeMarks(FormsAsked::Comparative);
}

void TfGradung::mSettingsType2Click(QObject* /*Sender*/) {
    SetTypeMarks(FormsAsked::Superlative);
}

void TfGradung::mSettingsType3Click(QObject* /*Sender*/) {
    SetTypeMarks(FormsAsked::Both);
}

void TfGradung::mSettingsSupClick(QObject* /*Sender*/) {
    mSettingsSup->setChecked(!mSettingsSup->isChecked());
    session.Pending().superlativeWithArticle = mSettingsSup->isChecked();
}

void TfGradung::mSettingsCasesClick(QObject* Sender) {
    for (const auto& [item, article] : CaseItems())
        if (item == Sender)
            session.Pending().ChooseCaseArticle(article);
    for (const auto& [item, article] : CaseItems())
        item->setChecked(session.Pending().caseArticle == article);
}

void TfGradung::mSettingsExistsClick(QObject* /*Sender*/) {
    mSettingsExists->setChecked(!mSettingsExists->isChecked());
    session.Pending().onlyComparable = mSettingsExists->isChecked();
}

void TfGradung::mHelpRulesClick(QObject* /*Sender*/) {
    ShowRulesBox();
}

void TfGradung::mHelpAboutClick(QObject* /*Sender*/) {
    ShowAboutBox();
}

// The caption is the test's state: "Frage" asks, any other caption answers. No flag beside it,
// so that what the button says and what the next click does can never part.
void TfGradung::btQuestionClick(QObject* /*Sender*/) {
    if (btQuestion->text() == ToQt(kCaptionQuestion))
        AskQuestion();
    else
        EvaluateAnswer();
}

// Records the end, then tells why the test ends, disables the button until the next test and lists
// the words answered wrongly and how the test compares with the last, where any was answered.
void TfGradung::EndTest(const std::string& reason) {
    const std::string comparison = progress.EndTest(session);
    MessageDlg(GRADUNG_DISPLAY_NAME, reason, QMessageBox::Information);
    btQuestion->setText(ToQt(kCaptionQuestion));
    btQuestion->setEnabled(false);
    if (session.QuestionNumber() > 0)
        edDetails->setPlainText(ToQt(session.MistakesText() + '\n' + comparison));
}

void TfGradung::AskQuestion() {
    // The draw's range follows the running test, the words it takes follow the check mark as it
    // stands now: see AnyQuestionLeft.
    const std::variant<TQuestion, NoQuestion> asked =
        session.Ask(random, mSettingsExists->isChecked());
    if (const NoQuestion* reason = std::get_if<NoQuestion>(&asked)) {
        EndTest(NoQuestionText(*reason, PathText(listFile), session.List().size()));
        return;
    }

    SetCaption(laQuestion, ToQt("Frage " + IntToStr(session.QuestionNumber()) + "/" +
                                IntToStr(session.QuestionsInTest()) + ":"));
    ShowAnswerFields(*this, session.QuestionForms(), session.QuestionWithArticle());
    // Shown only while the article is asked: the hidden field is never emptied within a test, so
    // writing to it there would grow its text by a word each question.
    if (session.QuestionWithArticle())
        edArticle->setText(ToQt(AgreementText(session.Question().agreement)));

    edPos->setText(ToQt(session.Entry().Positive));
    ClearAnswerArea(*this);
    AddLines(edDetails, session.QuestionReason());

    (session.QuestionForms() == FormsAsked::Superlative ? edSup : edComp)->setFocus();
    btQuestion->setText(ToQt(kCaptionAnswer));
    questionClicks->Start();
}

void TfGradung::EvaluateAnswer() {
    questionClicks->Stop();
    const TAnsweredQuestion answered =
        session.Judge(edComp->text().toStdString(), edSup->text().toStdString());
    // On the disk before the next question can be asked.
    const std::string progressNotice = progress.Record(answered);
    ShowVerdict(*this, answered.verdict, session.Accepted().explanation, progressNotice);
    mFileRepeat->setEnabled(!session.Mistakes().empty());

    sgEval->SetColumn(1, ToQt(session.ScoreTexts()));

    btQuestion->setText(ToQt(kCaptionQuestion));
    // A second click or Return would ask the next question before the verdict could be read.
    questionClicks->Start(true);
    if (session.Finished())
        EndTest("Alle Fragen sind beantwortet. Ende des Tests.");
    else
        btQuestion->setFocus();
}

void TfGradung::AnswerReturnPressed(QLineEdit* field) {
    if (field == edComp && edSup->isEnabled())
        edSup->setFocus();
    else
        btQuestion->click();
}

} // namespace gradung
