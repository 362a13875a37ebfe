// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradung_u1.h"

#include "boxes.h"
#include "design_font.h"
#include "design_scale.h"
#include "gradung_product.h"
#include "install_folder.h"
#include "placement.h"
#include "platform/runtime.h"
#include "rules_box.h"

#include <QFont>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <utility>

namespace gradung {

namespace {

const std::string kCaptionQuestion = "Frage";
const std::string kCaptionAnswer = "Antwort";
const std::string kQuizCaption = GRADUNG_DISPLAY_NAME;
const std::string kOpenListHint = "Mit „Datei › Wortliste öffnen …“ (Strg+O) lässt sich eine "
                                  "Wortliste öffnen.";

// Fewer than ten questions make no test worth a score: each answer would move the rate by more
// than ten points. A repeat of one's mistakes may be shorter; it is no setting.
constexpr int32_t kFewestQuestions = 10;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// Labels take the size of their text, from their top left corner on.
void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->sizeHint());
}

// Red marks a wrong answer, with black text that stays readable on it in a dark theme too; the
// default colour gives the field back the style's own palette.
void SetColor(QLineEdit* edit, bool red) {
    if (red) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::red);
        palette.setColor(QPalette::Text, Qt::black);
        edit->setPalette(palette);
    } else {
        edit->setPalette(QPalette());
    }
}

// Each line break of text (CR LF, or a lone CR or LF) starts a new line of the memo. A text
// longer than the box shows from its start, where a list's notice has its counts and an
// explanation its rule; the scroll bar says that there is more.
void AddLines(QPlainTextEdit* memo, const std::string& text) {
    QString lines = ToQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    memo->appendPlainText(lines);
    memo->moveCursor(QTextCursor::Start);
}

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
    Bind(mFileExit, &TfGradung::mFileExitClick);
    Bind(mSettingsQuestions, &TfGradung::mSettingsQuestionsClick);
    Bind(mSettingsType1, &TfGradung::mSettingsType1Click);
    Bind(mSettingsType2, &TfGradung::mSettingsType2Click);
    Bind(mSettingsType3, &TfGradung::mSettingsType3Click);
    Bind(mSettingsSup, &TfGradung::mSettingsSupClick);
    Bind(mSettingsCases, &TfGradung::mSettingsCasesClick);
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

    // The figures of the grid line up only in a fixed-pitch face; where the layout's face is
    // missing, take another one.
    QFont gridFont = sgEval->font();
    gridFont.setFamilies({gridFont.family(), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    gridFont.setStyleHint(QFont::Monospace);
    sgEval->setFont(gridFont);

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

void TfGradung::FormCreate(QObject* /*Sender*/) {
    // The defaults and the seed before the list, which may be missing: a list opened after such a
    // start begins its test with the settings the menu shows.
    iQuestionsTemp = 20;
    iTypeTemp = FormsAsked::Both;
    bArticleTemp = false;
    bCasesTemp = false;
    bExistsTemp = false;

    random.Seed(TickCount());

    aAdjectives.clear();
    const std::filesystem::path list = FindAdjectives(shippedListFolder);
    UseList(list, ReadReportedAdjectives(aAdjectives, list), false);
}

// Makes the entries just read into aAdjectives from file the list in use and starts a new test
// on it; the explanation box tells what report has to tell, withContents which list it is and
// how many words it holds.
void TfGradung::UseList(const std::filesystem::path& file, const TListReport& report,
                        bool withContents) {
    aAsked.assign(aAdjectives.size(), false);
    listFile = file;

    mFileNew->trigger();

    // Once, in the box the first question's explanation will take over: "Neu" has just emptied it.
    const std::string notice = report.Message(PathText(file), withContents);
    if (!notice.empty()) {
        AddLines(edDetails, notice);
    }
}

void TfGradung::mFileNewClick(QObject* /*Sender*/) {
    iQuestions = iQuestionsTemp;
    iType = iTypeTemp;
    bArticle = bArticleTemp;
    bCases = bCasesTemp;
    bExists = bExistsTemp;
    aRepeat.clear();
    StartTest();
}

// A list the learner chooses replaces the one in use for the rest of the run; nothing of it is
// kept for the next start. One that cannot be used is told in a box, and the test goes on.
void TfGradung::mFileOpenClick(QObject* /*Sender*/) {
    const std::optional<std::filesystem::path> file =
        OpenFileBox("Wortliste öffnen", ListFolder(), "Textdateien (*.txt);;Alle Dateien (*)");
    if (!file)
        return;
    TAdjectives list;
    std::string failure;
    TListReport report;
    try {
        report = ReadReportedAdjectives(list, *file);
    } catch (const EInOutError& error) {
        failure = ReadFailureText(*file, error);
    }
    if (failure.empty() && !report.AnyAskable())
        failure = report.Message(PathText(*file));
    if (!failure.empty()) {
        MessageDlg(kQuizCaption, failure, QMessageBox::Warning);
        return;
    }
    aAdjectives = std::move(list);
    UseList(*file, report, true);
    // Where the answer fields had it, the keyboard would land in a test not yet asked.
    btQuestion->setFocus();
}

// Where the file box starts: the folder of the list in use, or else the one the program was
// started in.
std::filesystem::path TfGradung::ListFolder() const {
    std::error_code error;
    if (listFile.empty())
        return std::filesystem::current_path(error);
    const std::filesystem::path list = std::filesystem::absolute(listFile, error);
    return error ? std::filesystem::path() : list.parent_path();
}

// A test of the questions answered wrongly in the test on the window, each once, in random order,
// with the settings of that test; the pending settings wait for "Neu".
void TfGradung::mFileRepeatClick(QObject* /*Sender*/) {
    if (aMistakes.empty())
        return;
    aRepeat = RepeatOrder(random, aMistakes);
    StartTest();
}

// A repeat asks each of its words once; the running count of questions stays the setting it is,
// so that the number box goes on showing it.
int32_t TfGradung::QuestionsInTest() const {
    return aRepeat.empty() ? iQuestions : static_cast<int32_t>(aRepeat.size());
}

// Puts the window into its state before the first question of a test with the running settings.
void TfGradung::StartTest() {
    laArticle->setVisible(AsksWithArticle());
    edArticle->setVisible(AsksWithArticle());
    QStringList agreements;
    for (const std::string& text : AgreementTexts(bCases))
        agreements << ToQt(text);
    FitTextsToField(edArticle, agreements);

    iQuestion = 0;
    iCorrect = 0;
    std::fill(aAsked.begin(), aAsked.end(), false);

    SetCaption(laQuestion, QStringLiteral("Frage:"));
    edPos->clear();
    edArticle->clear();
    ClearAnswerArea();
    for (int row = 0; row < sgEval->rowCount(); ++row)
        sgEval->setItem(row, 1, new QTableWidgetItem());

    edComp->setEnabled(iType != FormsAsked::Superlative);
    edSup->setEnabled(iType != FormsAsked::Comparative);

    btQuestion->setText(ToQt(kCaptionQuestion));
    btQuestion->setEnabled(true);

    aMistakes.clear();
    mFileRepeat->setEnabled(false);
}

// Empties the typed answers, their red marks, the verdict and the explanation.
void TfGradung::ClearAnswerArea() {
    edComp->clear();
    edSup->clear();
    SetColor(edComp, false);
    SetColor(edSup, false);
    edEval->clear();
    edDetails->clear();
}

void TfGradung::mFileExitClick(QObject* /*Sender*/) {
    close();
}

void TfGradung::mSettingsQuestionsClick(QObject* /*Sender*/) {
    const std::string text = InputBox(kQuizCaption, "Anzahl der Fragen", IntToStr(iQuestions));
    if (text.empty())
        return;
    iQuestionsTemp = StrToInt(text);
    if (iQuestionsTemp < kFewestQuestions)
        iQuestionsTemp = kFewestQuestions;
}

void TfGradung::SetTypeMarks(int32_t type) {
    mSettingsType1->setChecked(type == FormsAsked::Comparative);
    mSettingsType2->setChecked(type == FormsAsked::Superlative);
    mSettingsType3->setChecked(type == FormsAsked::Both);
    iTypeTemp = type;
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
    bArticleTemp = mSettingsSup->isChecked();
}

void TfGradung::mSettingsCasesClick(QObject* /*Sender*/) {
    mSettingsCases->setChecked(!mSettingsCases->isChecked());
    bCasesTemp = mSettingsCases->isChecked();
}

void TfGradung::mSettingsExistsClick(QObject* /*Sender*/) {
    mSettingsExists->setChecked(!mSettingsExists->isChecked());
    bExistsTemp = mSettingsExists->isChecked();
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

// Disables the button until the next test and lists the words answered wrongly, one line each,
// where anything was answered at all.
void TfGradung::EndTest() {
    btQuestion->setText(ToQt(kCaptionQuestion));
    btQuestion->setEnabled(false);
    if (iQuestion > 0)
        edDetails->setPlainText(ToQt(MistakesText(aAdjectives, aMistakes)));
}

void TfGradung::AskQuestion() {
    // The draw's range follows the running test (bExists), the words it takes follow the check
    // mark as it stands now: see AnyQuestionLeft.
    const bool onlyComparable = mSettingsExists->isChecked();
    const bool repeating = !aRepeat.empty();
    if (!repeating && !AnyQuestionLeft(aAdjectives, aAsked, bExists, onlyComparable, bCases)) {
        MessageDlg(kQuizCaption, NoQuestionText(), QMessageBox::Information);
        EndTest();
        return;
    }

    ++iQuestion;
    SetCaption(laQuestion,
               ToQt("Frage " + IntToStr(iQuestion) + "/" + IntToStr(QuestionsInTest()) + ":"));

    // A repeat in every case asks each word in the case, gender and number it was answered wrongly
    // in; the superlative alone with the article draws its gender and number anew.
    agreement = repeating && bCases ? aRepeat[iQuestion - 1].agreement
                                    : DrawAgreement(random, bArticle, bCases);
    // Shown only while the article is asked: the hidden field is never emptied within a test, so
    // writing to it there would grow its text by a word each question.
    if (AsksWithArticle())
        edArticle->setText(ToQt(AgreementText(agreement)));

    if (repeating) {
        const TMistake& again = aRepeat[iQuestion - 1];
        iAdjective = again.adjective;
        iRule = again.category;
        iEndingKind = again.endingKind;
        sEnding = again.ending;
    } else {
        DrawQuestion(random, aAdjectives, aAsked, bExists, onlyComparable, bCases, iRule,
                     iAdjective, iEndingKind, sEnding);
    }
    const TAdjective& entry = aAdjectives[iAdjective];
    aAsked[iAdjective] = true;

    edPos->setText(ToQt(entry.Positive));
    ClearAnswerArea();

    AcceptedAnswer(entry, iRule, iEndingKind, sEnding, bArticle, agreement, sComparative,
                   sSuperlative, sComparative2, sSuperlative2, sExplanation);

    if (iType == FormsAsked::Superlative)
        edSup->setFocus();
    else
        edComp->setFocus();
    btQuestion->setText(ToQt(kCaptionAnswer));
    questionClicks->Start();
}

// Why no question can be drawn: there is no list, the list holds no word to ask, or none of its
// words that the settings let in is left in this test.
std::string TfGradung::NoQuestionText() const {
    if (listFile.empty())
        return "Es ist keine Wortliste geladen. " + kOpenListHint;
    const uint64_t askable = AskableEntries(aAdjectives);
    if (askable == 0)
        return ContentsText(PathText(listFile), aAdjectives.size(), askable) + " " + kOpenListHint;
    return "Es sind keine passenden Adjektive mehr übrig. Ende des Tests.";
}

void TfGradung::EvaluateAnswer() {
    questionClicks->Stop();
    const TVerdict verdict =
        JudgeAnswer(iType, edComp->text().toStdString(), edSup->text().toStdString(), sComparative,
                    sSuperlative, sComparative2, sSuperlative2);
    SetColor(edComp, verdict.comparativeWrong);
    SetColor(edSup, verdict.superlativeWrong);
    edEval->setText(ToQt(verdict.text));
    if (!verdict.note.empty())
        AddLines(edDetails, verdict.note);
    if (verdict.Right()) {
        ++iCorrect;
    } else {
        aMistakes.push_back(
            {iAdjective, iRule, iEndingKind, sEnding, verdict.rightForms, agreement});
        mFileRepeat->setEnabled(true);
    }

    AddLines(edDetails, sExplanation);

    const std::array<std::string, 4> score = ScoreTexts(iQuestion, iCorrect);
    for (int row = 0; row < 4; ++row)
        sgEval->setItem(row, 1, new QTableWidgetItem(ToQt(score[row])));

    btQuestion->setText(ToQt(kCaptionQuestion));
    if (iQuestion < QuestionsInTest()) {
        btQuestion->setFocus();
    } else {
        MessageDlg(kQuizCaption, "Alle Fragen sind beantwortet. Ende des Tests.",
                   QMessageBox::Information);
        EndTest();
    }
}

void TfGradung::AnswerReturnPressed(QLineEdit* field) {
    if (field == edComp && edSup->isEnabled())
        edSup->setFocus();
    else
        btQuestion->click();
}

} // namespace gradung
