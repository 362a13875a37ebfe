// SPDX-License-Identifier: GPL-3.0-or-later
// The Lernstand box with figures made here: the chart drawn where its values are, the tables and
// totals, the question before deleting, and all of it by keyboard.
#include "progress_box.h"
#include "rate_chart.h"
#include "support.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <stdexcept>

namespace gradung::test {
namespace {

// Days of equal answers, one after the other from first on, with the given rates and the average
// of the rates of the seven days up to each.
std::vector<TDayFigure> Days(const QDate& first, const std::vector<double>& rates) {
    std::vector<TDayFigure> days;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        TDayFigure day;
        day.day = first.addDays(static_cast<qint64>(i)).toString(Qt::ISODate).toStdString();
        day.answers = 10;
        day.right = static_cast<int32_t>(rates[i] / 10);
        day.rate = rates[i];
        const std::size_t weekStart = i < 6 ? 0 : i - 6;
        double sum = 0;
        for (std::size_t j = weekStart; j <= i; ++j)
            sum += rates[j];
        day.movingAverage = sum / static_cast<double>(i - weekStart + 1);
        days.push_back(day);
    }
    return days;
}

QDate DateOf(const TDayFigure& day) {
    return QDate::fromString(QString::fromStdString(day.day), Qt::ISODate);
}

const std::vector<TDayFigure> kWeek = Days(QDate(2026, 12, 29), {50, 60, 100, 70, 60, 80, 90});

TProgressFigures WeekFigures() {
    TProgressFigures figures;
    figures.days = kWeek;
    figures.groups = {
        {"Superlativ mit -est", 40, 18, 45}, {"Umlaut", 1200, 900, 75}, {"Regelmäßig", 30, 29, 97}};
    figures.words = {{"dunkel", 5, "2027-01-03"}, {"nah", 2, "2026-12-30"}};
    figures.answers = 1270;
    figures.tests = 21;
    figures.daysPractised = 7;
    return figures;
}

// Whether a pixel within one of point is within a few steps of colour in each channel: lines and
// points are drawn smoothed, so their edges are blended with the ground.
bool Near(const QImage& image, const QPointF& point, const QColor& colour) {
    const QPoint centre = point.toPoint();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor seen = image.pixelColor(centre + QPoint(dx, dy));
            if (std::abs(seen.red() - colour.red()) <= 24 &&
                std::abs(seen.green() - colour.green()) <= 24 &&
                std::abs(seen.blue() - colour.blue()) <= 24)
                return true;
        }
    }
    return false;
}

QImage Render(TRateChart& chart) {
    QImage image(chart.size(), QImage::Format_RGB32);
    chart.render(&image);
    return image;
}

struct ChartCase {
    const char* name;
    std::vector<TDayFigure> days;
    std::size_t fewestLabels; // dates under the axis at the width of the test
};
void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<double> AYearOfRates() {
    std::vector<double> rates;
    for (int i = 0; i < 365; ++i)
        rates.push_back(i == 200 ? 0 : 60 + (i * 37) % 30);
    return rates;
}

class RateChartDrawn : public ::testing::TestWithParam<ChartCase> {};

// The day with the rate farthest from its average shows as a point of its own, the average as a
// line through the last day's value, and the dates stand side by side below the chart.
TEST_P(RateChartDrawn, PointsLineAndDatesWhereTheValuesAre) {
    const ChartCase& c = GetParam();
    TRateChart chart;
    chart.resize(600, 300);
    chart.SetDays(c.days);
    const QImage image = Render(chart);

    // Where a value must be: 0 % at the bottom of the plot and 100 % at its top, the days along
    // a time axis of calendar days from the first day's place to the last's.
    const QRectF plot = chart.PlotArea();
    const QDate first = DateOf(c.days.front());
    const QDate last = DateOf(c.days.back());
    const double firstX = chart.PointOf(first, 0).x();
    const double lastX = chart.PointOf(last, 0).x();
    if (first == last) {
        EXPECT_NEAR(firstX, plot.center().x(), 1);
    } else {
        EXPECT_LT(plot.left(), firstX);
        EXPECT_LT(firstX, lastX);
        EXPECT_LT(lastX, plot.right());
    }
    const auto at = [&](const TDayFigure& day, double percent) {
        const qint64 span = first.daysTo(last);
        const double x = span == 0 ? firstX
                                   : firstX + (lastX - firstX) *
                                                  static_cast<double>(first.daysTo(DateOf(day))) /
                                                  static_cast<double>(span);
        return QPointF(x, plot.bottom() - percent / 100 * plot.height());
    };

    const TDayFigure& outlier = *std::max_element(
        c.days.begin(), c.days.end(), [](const TDayFigure& a, const TDayFigure& b) {
            return std::abs(a.rate - a.movingAverage) < std::abs(b.rate - b.movingAverage);
        });
    if (outlier.rate != outlier.movingAverage) {
        EXPECT_TRUE(Near(image, at(outlier, outlier.rate), chart.RateColor())) << outlier.day;
    }
    const QPointF lastAverage = at(c.days.back(), c.days.back().movingAverage);
    EXPECT_TRUE(Near(image, lastAverage, chart.AverageColor()));
    if (c.days.size() > 1) {
        const TDayFigure& before = c.days[c.days.size() - 2];
        const QPointF between = (at(before, before.movingAverage) + lastAverage) / 2;
        EXPECT_TRUE(Near(image, between, chart.AverageColor())) << "the line between the last days";
    } else {
        EXPECT_TRUE(Near(image, lastAverage - QPointF(3, 0), chart.AverageColor()))
            << "a single day's average as a stroke through its point";
    }
    // Away from every value, low in the chart's first eighth: the ground.
    if (c.days.size() > 1 && c.days.size() < 10) {
        const QPointF empty(plot.left() + plot.width() / 8, plot.top() + plot.height() * 0.9);
        EXPECT_FALSE(Near(image, empty, chart.RateColor()));
        EXPECT_FALSE(Near(image, empty, chart.AverageColor()));
    }

    const std::vector<TRateChart::TDateLabel> labels = chart.DateLabels();
    EXPECT_GE(labels.size(), c.fewestLabels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(chart.rect().contains(labels[i].place)) << labels[i].text.toStdString();
        if (i > 0) {
            EXPECT_LT(labels[i - 1].place.right(), labels[i].place.left())
                << labels[i - 1].text.toStdString() << " and " << labels[i].text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, RateChartDrawn,
    ::testing::Values(ChartCase{"OneDay", Days(QDate(2027, 1, 4), {75}), 1},
                      ChartCase{"AWeek", kWeek, 7},
                      // Practised on three days of the week: the gaps keep their width.
                      ChartCase{"AWeekWithGaps", {kWeek[0], kWeek[2], kWeek[6]}, 3},
                      ChartCase{"AYear", Days(QDate(2026, 1, 5), AYearOfRates()), 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RateChart, TellsTheScreenReaderTheSpanAndTheLastDays) {
    TRateChart chart;
    chart.SetDays(kWeek);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chart);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Erfolg je Tag"));
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(
        QStringLiteral("Erfolg an 7 Tagen vom 29.12.2026 bis 04.01.2027. Die letzten Tage: "
                       "04.01.2027: 90 % richtig, Mittel über 7 Tage 73 %; 03.01.2027:")))
        << description.toStdString();
    // A date that cannot be read is left out rather than drawn at the epoch.
    std::vector<TDayFigure> damaged = kWeek;
    damaged.front().day = "2026-13-29";
    chart.SetDays(damaged);
    EXPECT_TRUE(accessible->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Erfolg an 6 Tagen vom 30.12.2026")));
}

QStringList Row(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

template <typename T> T* Child(const QWidget& box, const char* name) {
    T* child = box.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

bool Visible(const QWidget& box, const char* name) {
    const QWidget* child = Child<QWidget>(box, name);
    return child != nullptr && child->isVisible();
}

TEST(ProgressBox, ShowsTotalsGroupsAndWordsInGerman) {
    TProgressBox box(nullptr, WeekFigures(), [] { return true; });
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Lernstand"));
    EXPECT_EQ(Child<QLabel>(box, "progressTotals")->text(),
              QStringLiteral("1.270 Antworten in 21 Tests an 7 Tagen."));
    const auto* groups = Child<QTableWidget>(box, "groupTable");
    ASSERT_EQ(groups->rowCount(), 3);
    EXPECT_EQ(Row(groups, 0), QStringList({"Superlativ mit -est", "40", "18", "45 %"}));
    EXPECT_EQ(Row(groups, 1), QStringList({"Umlaut", "1.200", "900", "75 %"}));
    EXPECT_EQ(Row(groups, 2), QStringList({QStringLiteral("Regelmäßig"), "30", "29", "97 %"}));
    const auto* words = Child<QTableWidget>(box, "wordTable");
    ASSERT_EQ(words->rowCount(), 2);
    EXPECT_EQ(Row(words, 0), QStringList({"dunkel", "5", "03.01.2027"}));
    EXPECT_EQ(Row(words, 1), QStringList({"nah", "2", "30.12.2026"}));
    EXPECT_FALSE(Visible(box, "nothingYet"));

    // One of each, and no word answered wrongly.
    TProgressFigures one;
    one.days = Days(QDate(2027, 1, 4), {100});
    one.groups = {{"Umlaut", 1, 1, 100}};
    one.answers = one.tests = one.daysPractised = 1;
    TProgressBox single(nullptr, one, [] { return true; });
    single.show();
    EXPECT_EQ(Child<QLabel>(single, "progressTotals")->text(),
              QStringLiteral("1 Antwort in 1 Test an 1 Tag."));
    Child<QTabWidget>(single, "progressPages")->setCurrentIndex(2);
    EXPECT_TRUE(Visible(single, "noWrongWord"));
    EXPECT_FALSE(Visible(single, "wordTable"));
}

TEST(ProgressBox, WithoutAnswersSaysSoInsteadOfAnEmptyChart) {
    TProgressBox box(nullptr, TProgressFigures(), [] { return true; });
    box.show();
    EXPECT_TRUE(Visible(box, "nothingYet"));
    EXPECT_FALSE(Visible(box, "rateChart"));
    EXPECT_FALSE(Visible(box, "progressTotals"));
    EXPECT_FALSE(Child<QPushButton>(box, "deleteProgress")->isEnabled()) << "nothing to delete";
}

// The boxes that action opens one after the other, each closed with the next of presses.
std::vector<BoxSeen> CloseBoxes(std::vector<QMessageBox::StandardButton> presses,
                                const std::function<void()>& action) {
    std::vector<BoxSeen> seen;
    // Guarded: the next box may be made where the last one was.
    QPointer<QMessageBox> last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last.data() || seen.size() == presses.size())
            return;
        last = box;
        seen.push_back(Seen(*box));
        if (QAbstractButton* button = box->button(presses[seen.size() - 1]))
            button->click();
    });
    poll.start(5);
    action();
    return seen;
}

enum class Deleting { Deletes, Fails, Throws };

struct ConfirmCase {
    const char* name;
    QMessageBox::StandardButton answer;
    Deleting store;
    bool called;
    bool emptyAfter;
    const char* followingBox; // the title of the box after the question, if any
};
void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressDeleted : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ProgressDeleted, OnlyAfterJaAndOnlyWhereTheStoreDidIt) {
    const ConfirmCase& c = GetParam();
    int calls = 0;
    TProgressBox box(nullptr, WeekFigures(), [&] {
        ++calls;
        if (c.store == Deleting::Throws)
            throw std::runtime_error("database is locked");
        return c.store == Deleting::Deletes;
    });
    box.show();
    std::vector<QMessageBox::StandardButton> presses = {c.answer};
    if (c.followingBox != nullptr)
        presses.push_back(QMessageBox::Ok);
    const std::vector<BoxSeen> seen =
        CloseBoxes(presses, [&] { Child<QPushButton>(box, "deleteProgress")->click(); });

    ASSERT_EQ(seen.size(), presses.size());
    EXPECT_EQ(seen[0].title, QStringLiteral("Lernstand löschen"));
    EXPECT_EQ(seen[0].text, QStringLiteral("Den Lernstand löschen? 1.270 Antworten aus 21 Tests "
                                           "gehen verloren; das lässt sich nicht rückgängig "
                                           "machen."));
    EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(seen[0].escapeButton, QMessageBox::No);
    if (c.followingBox != nullptr) {
        EXPECT_EQ(seen[1].title, QString::fromUtf8(c.followingBox));
    }
    EXPECT_EQ(calls, c.called ? 1 : 0);
    EXPECT_EQ(Visible(box, "nothingYet"), c.emptyAfter);
    EXPECT_EQ(Visible(box, "groupTable") || Visible(box, "rateChart"), !c.emptyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProgressDeleted,
    ::testing::Values(ConfirmCase{"Nein", QMessageBox::No, Deleting::Deletes, false, false,
                                  nullptr},
                      ConfirmCase{"Ja", QMessageBox::Yes, Deleting::Deletes, true, true, nullptr},
                      ConfirmCase{"JaButTheStoreKeepsIt", QMessageBox::Yes, Deleting::Fails, true,
                                  false, "Lernstand"},
                      // The standard error box, titled with the program's name, says why.
                      ConfirmCase{"JaButTheStoreFails", QMessageBox::Yes, Deleting::Throws, true,
                                  false, "gradung_gui_tests"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a mouse: the pages by their letters, Tab through the controls to the delete button,
// Escape in the question keeps the progress, Escape closes the box.
TEST(ProgressBox, WorksByKeyboardAlone) {
    int calls = 0;
    bool seen = false;
    QString questionTitle;
    WhenModal(
        [&](QWidget* box) {
            seen = true;
            auto* pages = Child<QTabWidget>(*box, "progressPages");
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return pages->isAncestorOf(QApplication::focusWidget()); }));
            QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
            EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("groupTable"));
            QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
            EXPECT_TRUE(Child<QWidget>(*box, "wordTable")->isVisible());
            QTest::keyClick(box, Qt::Key_V, Qt::AltModifier);
            EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("rateChart"));

            // From the page tabs into the chart, which the screen reader then reads, and on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("rateChart"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("deleteProgress"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("closeBox"));

            // The box itself is modal: the question is the modal widget over it.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* question = QApplication::activeModalWidget();
                if (question != nullptr && question != box) {
                    poll.stop();
                    questionTitle = question->windowTitle();
                    QTest::keyClick(question, Qt::Key_Escape);
                }
            });
            poll.start(5);
            // A button's letter clicks it a moment later, as a click would look.
            QTest::keyClick(box, Qt::Key_L, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !questionTitle.isEmpty(); }));
            QTest::keyClick(box, Qt::Key_Escape);
        },
        [&] {
            ShowProgressBox(nullptr, WeekFigures(), [&] {
                ++calls;
                return true;
            });
        });
    EXPECT_TRUE(seen);
    EXPECT_EQ(questionTitle, QStringLiteral("Lernstand löschen"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace gradung::test
