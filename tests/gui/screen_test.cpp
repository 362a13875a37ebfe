// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of any size and scale, and the rules and Lernstand boxes on them; beside
// another instance, and in a dark theme. The runs on a small and on a scaled screen are test
// entries of their own (see CMakeLists.txt).
#include "design_scale.h"
#include "placement.h"
#include "progress_box.h"
#include "rate_chart.h"
#include "rules/overview.h"
#include "support.h"
#include "when_modal.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <csignal>
#include <cstdlib>

namespace gradung::test {
namespace {

const std::vector<std::string> kOneWord = {ListLine("gut", "II")};

// Where the top left corner of the frame goes, within an area of 1000 × 700 from (100, 50).
struct Placing {
    const char* name;
    QPoint designed;
    QSize frame;
    QPoint placed;
};
void PrintTo(const Placing& c, std::ostream* os) {
    *os << c.name;
}

class PlaceWithinArea : public ::testing::TestWithParam<Placing> {};

TEST_P(PlaceWithinArea, KeepsTheDesignedPlaceWhereTheWindowFits) {
    const Placing& c = GetParam();
    EXPECT_EQ(PlaceWithin(QRect(100, 50, 1000, 700), c.designed, c.frame), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceWithinArea,
    ::testing::Values(Placing{"Fits", {118, 55}, {715, 334}, {118, 55}},
                      Placing{"FitsExactly", {385, 416}, {715, 334}, {385, 416}},
                      Placing{"CrossesTheRightEdge", {500, 55}, {715, 334}, {385, 55}},
                      Placing{"CrossesTheBottomEdge", {118, 500}, {715, 334}, {118, 416}},
                      Placing{"LeftOfTheArea", {20, 10}, {715, 334}, {100, 50}},
                      Placing{"WiderThanTheArea", {118, 55}, {1400, 334}, {100, 55}},
                      Placing{"LargerThanTheArea", {500, 500}, {1400, 900}, {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The test's screens, told apart by their available size in device-independent pixels, with where
// the window goes on each along either side.
enum class Side { Designed, Far, Near };
struct ScreenCase {
    QSize available;
    Side x;
    Side y;
};
const ScreenCase kScreens[] = {
    {{1280, 800}, Side::Designed, Side::Designed}, // laptop.json
    {{1024, 640}, Side::Designed, Side::Designed}, // laptop.json at QT_SCALE_FACTOR=1.25
    {{640, 480}, Side::Near, Side::Designed},      // small.json
    {{640, 400}, Side::Near, Side::Designed},      // laptop.json at QT_SCALE_FACTOR=2
    {{800, 380}, Side::Far, Side::Far},            // short.json
};

class OnScreen : public WindowTest {};

TEST_F(OnScreen, WindowLiesOnTheAvailableArea) {
    Start(kOneWord);
    const QRect area = window->screen()->availableGeometry();
    const ScreenCase* screen = nullptr;
    for (const ScreenCase& c : kScreens) {
        if (c.available == area.size())
            screen = &c;
    }
    ASSERT_NE(screen, nullptr) << "no case for a screen of " << area.width() << " × "
                               << area.height();

    const QRect frame = window->frameGeometry();
    const QPoint designed(ScaleFromDesign(147), ScaleFromDesign(69));
    const auto expect = [](Side side, int actual, int start, int end, int designedPlace,
                           const char* what) {
        switch (side) {
        case Side::Designed:
            EXPECT_EQ(actual, designedPlace) << what;
            break;
        case Side::Far:
            EXPECT_EQ(actual, end) << what;
            break;
        case Side::Near:
            EXPECT_EQ(actual, start) << what;
            break;
        }
    };
    expect(screen->x, frame.left(), area.left(), area.right() - frame.width() + 1, designed.x(),
           "left");
    expect(screen->y, frame.top(), area.top(), area.bottom() - frame.height() + 1, designed.y(),
           "top");

    // Where the window fits, all of it can be reached: the button and the score included.
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        for (const QWidget* control : {static_cast<QWidget*>(Button()), Get<QWidget>("sgEval")}) {
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(area.contains(onScreen)) << control->objectName().toStdString();
        }
    }
}

// A box's frame wholly on the available area of its screen.
void ExpectOnScreen(const QWidget& box) {
    const QRect area = box.screen()->availableGeometry();
    const QRect frame = box.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.width() << " × " << frame.height() << " at " << frame.x() << ", " << frame.y();
}

// Hilfe › Regeln, chosen with the keyboard in the middle of a question: the rules at a glance, all
// of them on the screen or scrolling there, read by the keys and the screen reader; Return closes
// the box and the question waits as it was.
TEST_F(OnScreen, RulesBoxFitsTheScreenAndScrollsByTheKeys) {
    Start(kOneWord);
    Ask();
    TypeText(Edit("edComp"), QStringLiteral("besser"));

    bool seen = false;
    WhenModal(
        [&](QWidget* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Regeln der Gradung"));
            ExpectOnScreen(*box);

            auto* text = box->findChild<QTextBrowser*>(QStringLiteral("rulesText"));
            ASSERT_NE(text, nullptr);
            // Windows activates the box a moment after it shows.
            EXPECT_TRUE(QTest::qWaitFor([text] { return QApplication::focusWidget() == text; }));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
                      QStringLiteral("Regeln der Gradung"));
            // Each rule's heading and text on lines of their own, from the first rule on.
            EXPECT_EQ(text->toPlainText(),
                      QString::fromStdString(RulesAtAGlance())
                          .replace(QStringLiteral("\n\n"), QStringLiteral("\n")));
            // Every screen of the suite is too short for all the rules at once.
            QScrollBar* bar = text->verticalScrollBar();
            EXPECT_GT(bar->maximum(), 0);
            EXPECT_EQ(bar->value(), 0);
            QTest::keyClick(text, Qt::Key_PageDown);
            EXPECT_GT(bar->value(), 0);
            QTest::keyClick(text, Qt::Key_Return);
        },
        [&] {
            QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
            QTest::keyClick(Get<QMenu>("mHelp"), Qt::Key_R);
        });
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Button()->text(), QStringLiteral("Antwort"));
    EXPECT_EQ(Edit("edComp")->text(), QStringLiteral("besser"));
}

// Datei › Lernstand over the window, with a week's figures: the box, its buttons and the chart's
// dates on the screen; Escape closes it.
TEST_F(OnScreen, ProgressBoxFitsTheScreen) {
    Start(kOneWord);
    TProgressFigures figures;
    for (int day = 1; day <= 7; ++day)
        figures.days.push_back({"2027-01-0" + std::to_string(day), 10, 7, 70, 70});
    figures.groups = {{"Superlativ mit -est", 40, 18, 45}, {"Umlaut", 12, 9, 75}};
    figures.words = {{"dunkel", 5, "2027-01-03"}};
    figures.answers = 70;
    figures.tests = 14;
    figures.daysPractised = 7;

    bool seen = false;
    WhenModal(
        [&](QWidget* box) {
            seen = true;
            ExpectOnScreen(*box);
            const QRect area = box->screen()->availableGeometry();
            auto* chart = box->findChild<TRateChart*>(QStringLiteral("rateChart"));
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->DateLabels().size(), 7u) << "a date under every day of the week";
            for (const char* name : {"deleteProgress", "closeBox"}) {
                const auto* button = box->findChild<QPushButton*>(QString::fromLatin1(name));
                ASSERT_NE(button, nullptr) << name;
                EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    << name;
            }
            QTest::keyClick(box, Qt::Key_Escape);
        },
        [&] { ShowProgressBox(window.get(), figures, [] { return true; }); });
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(InstancePlace, ASecondInstanceTakesTheNextPlaceUntilTheFirstEnds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto first = std::make_unique<TInstancePlace>(folder.path());
    const TInstancePlace second(folder.path());
    EXPECT_EQ(first->Number(), 0);
    EXPECT_EQ(second.Number(), 1);
    first.reset();
    EXPECT_EQ(TInstancePlace(folder.path()).Number(), 0);
    EXPECT_EQ(TInstancePlace(QString()).Number(), 0) << "no folder: the designed place";
}

#ifndef _WIN32
// The death test's statement runs in a forked child, which shares this test's folder; on Windows it
// would run in a process of its own, with a folder of its own.
TEST(InstancePlace, AKilledInstanceLeavesItsPlaceFree) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EXIT(
        {
            const TInstancePlace place(folder.path());
            if (place.Number() == 0)
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(TInstancePlace(folder.path()).Number(), 0);
}
#endif

class Cascade : public WindowTest {};

TEST_F(Cascade, ASecondWindowOpensAStepBesideTheDesignedPlace) {
    Start(kOneWord);
    const QPoint first = window->frameGeometry().topLeft();
    PlaceOnScreen(window.get(), 1);
    EXPECT_EQ(window->frameGeometry().topLeft(),
              first + QPoint(ScaleFromDesign(30), ScaleFromDesign(30)));
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window started under a dark theme: light text on dark ground.
class DarkTheme : public WindowTest {
protected:
    DarkTheme() : previous(QApplication::palette()) {
        QPalette dark;
        for (const auto& [role, color] : {std::pair{QPalette::Window, QColor(45, 45, 45)},
                                          {QPalette::WindowText, QColor(230, 230, 230)},
                                          {QPalette::Base, QColor(30, 30, 30)},
                                          {QPalette::Text, QColor(230, 230, 230)},
                                          {QPalette::Button, QColor(60, 60, 60)},
                                          {QPalette::ButtonText, QColor(230, 230, 230)}})
            dark.setColor(role, color);
        QApplication::setPalette(dark);
    }
    ~DarkTheme() override { QApplication::setPalette(previous); }

    // Text and ground of a widget in the window's active and inactive states.
    void ExpectReadable(const QWidget* w, const QColor& ground) const {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette palette = w->palette();
            EXPECT_EQ(palette.color(group, QPalette::Base), ground) << group;
            EXPECT_GE(Contrast(palette.color(group, QPalette::Text), ground), 4.5) << group;
        }
    }

    QPalette previous;
};

TEST_F(DarkTheme, FixedGroundsKeepTheirTextReadable) {
    Start(kOneWord);
    ExpectReadable(Get<QPlainTextEdit>("edDetails"), QColor(255, 251, 240));

    Ask();
    Answer(QStringLiteral("guter"), QStringLiteral("am besten"));
    ASSERT_TRUE(IsRed("edComp"));
    ExpectReadable(Edit("edComp"), QColor(Qt::red));

    // Everything else follows the theme, the wrong field too once it is no longer marked.
    EXPECT_EQ(Edit("edSup")->palette().color(QPalette::Text), QColor(230, 230, 230));
    Choose("mFileNew");
    EXPECT_EQ(Edit("edComp")->palette().color(QPalette::Text), QColor(230, 230, 230));
    EXPECT_EQ(Edit("edComp")->palette().color(QPalette::Base), QColor(30, 30, 30));
}

// The chart of the Lernstand box draws on the theme's ground, its points and line in colours that
// stand out from it (3 : 1, as the guidelines ask of graphics), in the dark theme and the light.
TEST_F(DarkTheme, ChartStandsOutFromEitherGround) {
    for (const QPalette& palette : {QApplication::palette(), previous}) {
        QApplication::setPalette(palette);
        TRateChart chart;
        chart.resize(300, 200);
        QImage image(chart.size(), QImage::Format_RGB32);
        chart.render(&image);
        const QColor ground = palette.color(QPalette::Base);
        const QRectF plot = chart.PlotArea();
        EXPECT_EQ(image.pixelColor(
                      QPointF(plot.center().x(), plot.top() + plot.height() * 0.4).toPoint()),
                  ground);
        EXPECT_GE(Contrast(chart.RateColor(), ground), 3.0) << ground.name().toStdString();
        EXPECT_GE(Contrast(chart.AverageColor(), ground), 3.0) << ground.name().toStdString();
    }
}

} // namespace
} // namespace gradung::test
