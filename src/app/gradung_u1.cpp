#include "gradung_u1.h"

#include "gradung_product.h"
#include "platform/runtime.h"
#include "rules/rules.h"
#include "shell.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace gradung {

namespace {

const std::string kCaptionQuestion = "Frage";
const std::string kCaptionAnswer = "Antwort";
const std::string kQuizCaption = GRADUNG_DISPLAY_NAME;
const std::string kColloquialRemark =
    "\r\nAußer in der Umgangssprache ist dieses Adjektiv nicht steigerbar.";

// The category is drawn from 0..12 (or 0..13 with the not comparable ones) and halved, so that
// the regular category comes half as often as each of the others.
constexpr int32_t kDrawRangeComparable = 13;
constexpr int32_t kDrawRangeAll = 14;
constexpr int32_t kCategoryCount = 8;
constexpr int32_t kCandidatesPerCategory = 201;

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

// Each line break of text (CR LF, or a lone CR or LF) starts a new line of the memo.
void AddLines(QPlainTextEdit* memo, const std::string& text) {
    QString lines = ToQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    memo->appendPlainText(lines);
}

// The expected form for the verdict: the first form, then the second where it differs, or a
// note that an empty answer is accepted too.
std::string ExpectedForms(const std::string& first, const std::string& second) {
    if (second == first)
        return first;
    if (second.empty())
        return first + " (Umgangssprache)";
    return first + "/" + second;
}

// The right forms of a wrong answer's fields as the list at the end of the test gives them, or
// that the word cannot be compared.
std::string ListedForms(const std::string& comparative, const std::string& superlative) {
    if (comparative.empty() && superlative.empty())
        return "nicht steigerbar";
    if (comparative.empty() || superlative.empty())
        return comparative + superlative;
    return comparative + ", " + superlative;
}

} // namespace

std::string FormatCount(int32_t value, const std::string& percent) {
    // One blank before every value, two more below 10, one more below 100.
    const size_t blanks = value < 10 ? 3 : value < 100 ? 2 : 1;
    std::string text(blanks, ' ');
    text += IntToStr(value);
    if (!percent.empty())
        text += '%';
    return text;
}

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
    Bind(mFileRepeat, &TfGradung::mFileRepeatClick);
    Bind(mFileExit, &TfGradung::mFileExitClick);
    Bind(mSettingsQuestions, &TfGradung::mSettingsQuestionsClick);
    Bind(mSettingsType1, &TfGradung::mSettingsType1Click);
    Bind(mSettingsType2, &TfGradung::mSettingsType2Click);
    Bind(mSettingsType3, &TfGradung::mSettingsType3Click);
    Bind(mSettingsSup, &TfGradung::mSettingsSupClick);
    Bind(mSettingsExists, &TfGradung::mSettingsExistsClick);
    Bind(mHelpAbout, &TfGradung::mHelpAboutClick);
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
    aAdjectives.clear();
    const std::filesystem::path list = FindAdjectives(shippedListFolder);
    TListReport report;
    ReadAdjectives(aAdjectives, list,
                   [&report](const TLineFinding& finding) { report.Add(finding); });
    aAsked.assign(aAdjectives.size(), false);

    iQuestionsTemp = 20;
    iTypeTemp = 3;
    bArticleTemp = false;
    bExistsTemp = false;

    random.Seed(TickCount());

    mFileNew->trigger();

    // Once, in the box the first question's explanation will take over: "Neu" has just emptied it.
    if (!report.Empty()) {
        AddLines(edDetails, report.Message(PathText(list)));
        // Should a long path push the text past the box's end, the counts at its start stay in
        // view.
        edDetails->moveCursor(QTextCursor::Start);
    }
}

void TfGradung::mFileNewClick(QObject* /*Sender*/) {
    iQuestions = iQuestionsTemp;
    iType = iTypeTemp;
    bArticle = bArticleTemp;
    bExists = bExistsTemp;
    aRepeat.clear();
    StartTest();
}

// A test of the questions answered wrongly in the test on the window, each once, in random order,
// with the settings of that test; the pending settings wait for "Neu".
void TfGradung::mFileRepeatClick(QObject* /*Sender*/) {
    if (aMistakes.empty())
        return;
    aRepeat = aMistakes;
    for (auto i = static_cast<int32_t>(aRepeat.size()) - 1; i > 0; --i)
        std::swap(aRepeat[i], aRepeat[random.Random(i + 1)]);
    StartTest();
}

// A repeat asks each of its words once; the running count of questions stays the setting it is,
// so that the number box goes on showing it.
int32_t TfGradung::QuestionsInTest() const {
    return aRepeat.empty() ? iQuestions : static_cast<int32_t>(aRepeat.size());
}

// Puts the window into its state before the first question of a test with the running settings.
void TfGradung::StartTest() {
    laArticle->setVisible(bArticle);
    edArticle->setVisible(bArticle);

    iQuestion = 0;
    iCorrect = 0;
    std::fill(aAsked.begin(), aAsked.end(), false);

    SetCaption(laQuestion, QStringLiteral("Frage:"));
    edPos->clear();
    edArticle->clear();
    ClearAnswerArea();
    for (int row = 0; row < sgEval->rowCount(); ++row)
        sgEval->setItem(row, 1, new QTableWidgetItem());

    edComp->setEnabled(true);
    edSup->setEnabled(true);
    if (iType == 1)
        edSup->setEnabled(false);
    else if (iType == 2)
        edComp->setEnabled(false);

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
    if (iQuestionsTemp < 10)
        iQuestionsTemp = 10;
}

void TfGradung::SetTypeMarks(int32_t type) {
    mSettingsType1->setChecked(type == 1);
    mSettingsType2->setChecked(type == 2);
    mSettingsType3->setChecked(type == 3);
    iTypeTemp = type;
}

void TfGradung::mSettingsType1Click(QObject* /*Sender*/) {
    SetTypeMarks(1);
}

void TfGradung::mSettingsType2Click(QObject* /*Sender*/) {
    SetTypeMarks(2);
}

void TfGradung::mSettingsType3Click(QObject* /*Sender*/) {
    SetTypeMarks(3);
}

void TfGradung::mSettingsSupClick(QObject* /*Sender*/) {
    mSettingsSup->setChecked(!mSettingsSup->isChecked());
    bArticleTemp = mSettingsSup->isChecked();
}

void TfGradung::mSettingsExistsClick(QObject* /*Sender*/) {
    mSettingsExists->setChecked(!mSettingsExists->isChecked());
    bExistsTemp = mSettingsExists->isChecked();
}

void TfGradung::mHelpAboutClick(QObject* /*Sender*/) {
    MessageDlg("Über \"Gradung\"",
               GRADUNG_WINDOW_TITLE ": " GRADUNG_DISPLAY_NAME ".\n\nVersion " GRADUNG_VERSION,
               QMessageBox::Information);
}

void TfGradung::btQuestionClick(QObject* /*Sender*/) {
    if (btQuestion->text() == ToQt(kCaptionQuestion))
        AskQuestion();
    else
        EvaluateAnswer();
}

// Whether the entry may be drawn: it has an asked flag (none after a failed load), not yet set,
// and a word. An empty word would make a question of nothing, expecting "er" and "am sten".
bool TfGradung::CanAsk(size_t index) const {
    return index < aAsked.size() && !aAsked[index] && !aAdjectives[index].Positive.empty();
}

// Whether the draw can end: an entry that can be asked and fits a category the draw can give
// under the current check mark.
bool TfGradung::AnyQuestionLeft() const {
    const int32_t categories = bExists ? kCategoryCount - 1 : kCategoryCount;
    const bool onlyComparable = mSettingsExists->isChecked();
    int32_t endingKind = 0;
    std::string ending;
    for (size_t i = 0; i < aAdjectives.size(); ++i) {
        if (!CanAsk(i))
            continue;
        for (int32_t category = 0; category < categories; ++category) {
            if (FitsCategory(category, aAdjectives[i], onlyComparable, endingKind, ending))
                return true;
        }
    }
    return false;
}

// Disables the button until the next test and lists the words answered wrongly, one line each,
// where anything was answered at all.
void TfGradung::EndTest() {
    btQuestion->setText(ToQt(kCaptionQuestion));
    btQuestion->setEnabled(false);
    if (iQuestion == 0)
        return;
    std::string list =
        aMistakes.empty() ? "Keine Fehler in diesem Test." : "Fehler in diesem Test:";
    for (const TQuestion& mistake : aMistakes)
        list += "\n" + mistake.line;
    edDetails->setPlainText(ToQt(list));
}

// Draws a rule category and an unasked entry that fits it: iRule, iAdjective and the ending.
void TfGradung::DrawQuestion() {
    const bool onlyComparable = mSettingsExists->isChecked();
    const auto count = static_cast<int32_t>(aAdjectives.size());
    bool fits = false;
    while (!fits) {
        iRule = (random.Random(bExists ? kDrawRangeComparable : kDrawRangeAll) + 1) / 2;
        for (int32_t candidates = 0; !fits && candidates < kCandidatesPerCategory; ++candidates) {
            do {
                iAdjective = random.Random(count);
            } while (!CanAsk(static_cast<size_t>(iAdjective)));
            fits =
                FitsCategory(iRule, aAdjectives[iAdjective], onlyComparable, iEndingKind, sEnding);
        }
    }
}

void TfGradung::AskQuestion() {
    const bool repeating = !aRepeat.empty();
    if (!repeating && !AnyQuestionLeft()) {
        MessageDlg(kQuizCaption, "Es sind keine passenden Adjektive mehr übrig. Ende des Tests.",
                   QMessageBox::Information);
        EndTest();
        return;
    }

    ++iQuestion;
    SetCaption(laQuestion,
               ToQt("Frage " + IntToStr(iQuestion) + "/" + IntToStr(QuestionsInTest()) + ":"));

    std::string article;
    if (bArticle) {
        static constexpr const char* kGenders[] = {"männlich", "weiblich", "sächlich"};
        static constexpr const char* kArticles[] = {"der", "die", "das"};
        const int32_t gender = random.Random(3);
        edArticle->setText(QString::fromUtf8(kGenders[gender]));
        article = kArticles[gender];
    }
    // The number is drawn for every question, but shown only while the article is asked: the
    // hidden field is never emptied within a test, so appending to it there would grow its text
    // by a word each question, and each question would lay out all of it again.
    const bool plural = random.Random(5) == 0;
    if (plural)
        article = kPluralMarker;
    if (bArticle)
        edArticle->setText(edArticle->text() +
                           (plural ? QStringLiteral(", Mehrzahl") : QStringLiteral(", Einzahl")));

    if (repeating) {
        const TQuestion& again = aRepeat[iQuestion - 1];
        iAdjective = again.adjective;
        iRule = again.rule;
        iEndingKind = again.endingKind;
        sEnding = again.ending;
    } else {
        DrawQuestion();
    }
    const TAdjective& entry = aAdjectives[iAdjective];
    aAsked[iAdjective] = true;

    edPos->setText(ToQt(entry.Positive));
    ClearAnswerArea();

    BuildForRule(iRule, entry, iEndingKind, sEnding, sComparative, sSuperlative, sComparative2,
                 sSuperlative2, sExplanation);
    if (!entry.Code.empty() && entry.Code[0] == 'n') {
        sComparative2.clear();
        sSuperlative2.clear();
        sExplanation += kColloquialRemark;
    }
    if (!sSuperlative.empty())
        sSuperlative = SuperlativePhrase(sSuperlative, bArticle, article);
    if (!sSuperlative2.empty())
        sSuperlative2 = SuperlativePhrase(sSuperlative2, bArticle, article);

    if (iType == 2)
        edSup->setFocus();
    else
        edComp->setFocus();
    btQuestion->setText(ToQt(kCaptionAnswer));
}

void TfGradung::EvaluateAnswer() {
    const bool askComparative = iType == 1 || iType == 3;
    const bool askSuperlative = iType == 2 || iType == 3;
    const auto check = [](QLineEdit* field, const std::string& first, const std::string& second) {
        const std::string typed = field->text().toStdString();
        const bool right = typed == first || typed == second;
        if (!right)
            SetColor(field, true);
        return right;
    };

    bool right = true;
    if (askComparative && !check(edComp, sComparative, sComparative2))
        right = false;
    if (askSuperlative && !check(edSup, sSuperlative, sSuperlative2))
        right = false;

    if (right) {
        edEval->setText(QStringLiteral("Richtig!"));
        ++iCorrect;
    } else {
        // The right forms of the fields asked; none where the word cannot be compared.
        const std::string comparative = askComparative && !sComparative.empty()
                                            ? ExpectedForms(sComparative, sComparative2)
                                            : "";
        const std::string superlative = askSuperlative && !sSuperlative.empty()
                                            ? ExpectedForms(sSuperlative, sSuperlative2)
                                            : "";
        std::string verdict = "Falsch!";
        if (!comparative.empty()) {
            verdict += " K: " + comparative;
            if (iType == 3)
                verdict += "; ";
        }
        if (!superlative.empty())
            verdict += " S: " + superlative;
        edEval->setText(ToQt(verdict));
        aMistakes.push_back(
            {iAdjective, iRule, iEndingKind, sEnding,
             aAdjectives[iAdjective].Positive + ": " + ListedForms(comparative, superlative)});
        mFileRepeat->setEnabled(true);
    }

    AddLines(edDetails, sExplanation);

    const double rate = double(iCorrect) / double(iQuestion) * 100.0;
    const std::string counts[] = {FormatCount(iQuestion, ""), FormatCount(iCorrect, ""),
                                  FormatCount(iQuestion - iCorrect, ""),
                                  FormatCount(RoundHalfEven(rate), "%")};
    for (int row = 0; row < 4; ++row)
        sgEval->setItem(row, 1, new QTableWidgetItem(ToQt(counts[row])));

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
