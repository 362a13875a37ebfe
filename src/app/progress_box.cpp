// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_box.h"

#include "boxes.h"
#include "rate_chart.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

namespace gradung {

namespace {

// Builds the dialog with the learner's progress and lets the learner delete that progress from it.
// The constructor creates the widgets once; Show puts a set of figures into them and can run
// again, which is how the box turns empty after a deletion. AskAndDelete words its question from
// the copy Show leaves in shown_ and reaches the stored progress through the callback alone. The
// free helpers give numbers, days and table rows the same form on the pages.
const QString kTitle = QStringLiteral("Lernstand");

// Characters of the box's face on a line: room for the chart's dates and the tables' columns.
constexpr int kLineCharacters = 72;

// The box takes at most this share of the screen in either direction, as the rules box does.
constexpr double kMostOfScreen = 0.85;

// The German locale groups thousands with a point: 1234 becomes "1.234".
QString Number(int32_t value) {
    return QLocale(QLocale::German, QLocale::Germany).toString(value);
}

// "1 Antwort", "12 Antworten".
QString Counted(int32_t count, const char* one, const char* many) {
    return Number(count) + u' ' + QString::fromUtf8(count == 1 ? one : many);
}

// Turns "2024-03-05" into "05.03.2024". Text that is no valid day appears as it was stored, so its
// row stays readable.
QString ShownDay(const std::string& isoDay) {
    const QDate day = DayOf(isoDay);
    return day.isValid() ? ShownDate(day) : QString::fromStdString(isoDay);
}

// The first column (a name) aligned left, the figures right, as numbers are.
Qt::Alignment Alignment(int column) {
    return Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignRight);
}

// Makes a read-only table without rows, owned by parent. The headers fix the number of columns, so
// AddRow needs its cells in the same order.
QTableWidget* NewTable(QWidget* parent, const char* name, const QString& accessibleName,
                       const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    QHeaderView* header = table->horizontalHeader();
    // The mode for all columns comes first, as it would overwrite the stretch that column 0 gets
    // next. The figures then take the width of their text and the name takes the rest.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 0; column < headers.size(); ++column)
        table->horizontalHeaderItem(column)->setTextAlignment(Alignment(column));
    // Rows as high as a line of text needs, so that a small screen shows more of them.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() * 3 / 2);
    return table;
}

// Appends at the end, so the order of the calls is the order on the page. The table takes
// ownership of the items.
void AddRow(QTableWidget* table, const QStringList& cells) {
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Alignment(column));
        table->setItem(row, column, item);
    }
}

} // namespace

TProgressBox::TProgressBox(QWidget* parent, const TProgressFigures& figures,
                           std::function<bool()> deleteProgress)
    : QDialog(parent), deleteProgress_(std::move(deleteProgress)) {
    setWindowTitle(kTitle);

    // The controls are made in the order Tab goes through them: the pages, their contents, the
    // buttons.
    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("progressTotals"));

    nothingYet_ = new QLabel(
        QStringLiteral("Es sind noch keine Antworten gespeichert. Sobald eine Frage beantwortet "
                       "ist, zeigt der Lernstand hier den Erfolg je Tag und je Regelgruppe und die "
                       "am häufigsten falsch beantworteten Wörter."),
        this);
    nothingYet_->setObjectName(QStringLiteral("nothingYet"));
    nothingYet_->setWordWrap(true);
    nothingYet_->setAlignment(Qt::AlignCenter);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("progressPages"));
    chart_ = new TRateChart(tabs_);
    chart_->setObjectName(QStringLiteral("rateChart"));
    // The letters after & work with Alt across the whole box: V, R and W for the pages, L and S
    // for the buttons. A new one has to differ from these.
    tabs_->addTab(chart_, QStringLiteral("&Verlauf"));
    groups_ = NewTable(tabs_, "groupTable", QStringLiteral("Regelgruppen, die schwächste zuerst"),
                       {QStringLiteral("Regelgruppe"), QStringLiteral("Antworten"),
                        QStringLiteral("Richtig"), QStringLiteral("Erfolg")});
    tabs_->addTab(groups_, QStringLiteral("&Regelgruppen"));
    // The table and the sentence share this page; Show makes one of them visible, and the layout
    // gives it the space.
    auto* wordPage = new QWidget(tabs_);
    words_ = NewTable(
        wordPage, "wordTable", QStringLiteral("Die am häufigsten falsch beantworteten Wörter"),
        {QStringLiteral("Wort"), QStringLiteral("Falsch"), QStringLiteral("Zuletzt falsch")});
    noWrongWord_ = new QLabel(QStringLiteral("Noch kein Wort wurde falsch beantwortet."), wordPage);
    noWrongWord_->setObjectName(QStringLiteral("noWrongWord"));
    noWrongWord_->setAlignment(Qt::AlignCenter);
    auto* wordLayout = new QVBoxLayout(wordPage);
    wordLayout->setContentsMargins(QMargins());
    wordLayout->addWidget(words_);
    wordLayout->addWidget(noWrongWord_);
    tabs_->addTab(wordPage, QStringLiteral("&Wörter"));

    pages_ = new QStackedWidget(this);
    pages_->addWidget(tabs_);
    pages_->addWidget(nothingYet_);

    delete_ = new QPushButton(QStringLiteral("Lernstand &löschen …"), this);
    delete_->setObjectName(QStringLiteral("deleteProgress"));
    // Return closes the box wherever the focus is; it never deletes.
    delete_->setAutoDefault(false);
    connect(delete_, &QPushButton::clicked, this, &TProgressBox::AskAndDelete);
    close_ = new QPushButton(QStringLiteral("&Schließen"), this);
    close_->setObjectName(QStringLiteral("closeBox"));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totals_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // The size is taken after the figures are in, because the size hint depends on which widgets
    // are visible.
    Show(figures);
    FitScreen();
}

void TProgressBox::Show(const TProgressFigures& figures) {
    // Copied because AskAndDelete needs the counts later, when the caller's figures may be gone.
    shown_ = figures;
    const bool empty = figures.Empty();
    totals_->setVisible(!empty);
    // 120 answers in 3 tests on one day read "120 Antworten in 3 Tests an 1 Tag."; "Tagen" is the
    // dative plural that "an" asks for.
    totals_->setText(QStringLiteral("%1 in %2 an %3.")
                         .arg(Counted(figures.answers, "Antwort", "Antworten"),
                              Counted(figures.tests, "Test", "Tests"),
                              Counted(figures.daysPractised, "Tag", "Tagen")));
    // The cast gives both branches one type; QLabel* and QTabWidget* do not convert to each other.
    pages_->setCurrentWidget(empty ? static_cast<QWidget*>(nothingYet_) : tabs_);
    delete_->setEnabled(!empty);

    chart_->SetDays(figures.days);
    // AddRow appends, so the rows of an earlier call have to go first; dropping them deletes their
    // items too.
    groups_->setRowCount(0);
    for (const TGroupFigure& group : figures.groups) {
        AddRow(groups_, {QString::fromStdString(group.group), Number(group.answers),
                         Number(group.right), ShownPercent(group.rate)});
    }
    words_->setRowCount(0);
    for (const TWordFigure& word : figures.words) {
        AddRow(words_,
               {QString::fromStdString(word.word), Number(word.wrong), ShownDay(word.lastWrong)});
    }
    words_->setVisible(!figures.words.empty());
    noWrongWord_->setVisible(figures.words.empty());

    (empty ? static_cast<QWidget*>(close_) : tabs_)->setFocus();
}

void TProgressBox::AskAndDelete() {
    // The verb follows the number of answers: "1 Antwort aus 1 Test geht verloren", but "12
    // Antworten aus 3 Tests gehen verloren".
    const QString question =
        QStringLiteral("Den Lernstand löschen? %1 aus %2 %3 verloren; das lässt sich nicht "
                       "rückgängig machen.")
            .arg(Counted(shown_.answers, "Antwort", "Antworten"),
                 Counted(shown_.tests, "Test", "Tests"),
                 QString::fromLatin1(shown_.answers == 1 ? "geht" : "gehen"));
    if (!ConfirmDlg("Lernstand löschen", question.toStdString()))
        return;
    // Three outcomes: no value when the call gave no result, false when the progress was not
    // deleted, true when it is gone. The first two leave the figures on show as they are.
    std::optional<bool> deleted;
    RunGuarded([&] { deleted = deleteProgress_(); });
    if (!deleted) // the error box has said why
        return;
    if (!*deleted) {
        MessageDlg(kTitle.toStdString(), "Der Lernstand wurde nicht gelöscht.",
                   QMessageBox::Warning);
        return;
    }
    Show(TProgressFigures());
}

// As wide as a line of kLineCharacters and as high as the pages want, within the screen.
void TProgressBox::FitScreen() {
    const QRect screen = this->screen()->availableGeometry();
    // At 7 pixels a character the line takes 7 × 72 = 504 pixels; on a screen 500 pixels wide the
    // limit is 425 and wins.
    const int width = std::min(fontMetrics().averageCharWidth() * kLineCharacters,
                               static_cast<int>(screen.width() * kMostOfScreen));
    const int height =
        std::min(sizeHint().height(), static_cast<int>(screen.height() * kMostOfScreen));
    // The smallest size the layout can work with comes last and overrides the share of the screen.
    resize(std::max(width, minimumSizeHint().width()),
           std::max(height, minimumSizeHint().height()));
}

void ShowProgressBox(QWidget* parent, const TProgressFigures& figures,
                     std::function<bool()> deleteProgress) {
    // exec returns when the box closes, so whatever deleteProgress refers to has to live until
    // then.
    TProgressBox box(parent, figures, std::move(deleteProgress));
    box.exec();
}

} // namespace gradung
