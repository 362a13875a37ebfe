// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the window's controls on the screen, read back from the window's own pixels: at a
// scale such as 1.25, a control's edges fall between the screen's pixels, and a frame line drawn
// there can be lost. Run at 1, 1.25, 1.5 and 1.75 (see CMakeLists.txt and the Windows lane).
#include "support.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

namespace gradung::test {
namespace {

class LayoutFrames : public WindowTest {};

// The window's pixels as the screen shows them. On Windows the styles draw themed parts straight
// onto the device context of the window's backing store, which a grab into a pixmap does not use,
// so there the screen is read; elsewhere a grab paints as the backing store does.
QImage Shown(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return window->grab().toImage();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(100); // until the painted window is on the screen
    return window->screen()->grabWindow(window->winId()).toImage();
}

enum class Side { Top, Bottom, Left, Right };

const char* SideName(Side side) {
    switch (side) {
    case Side::Top:
        return "top";
    case Side::Bottom:
        return "bottom";
    case Side::Left:
        return "left";
    case Side::Right:
        return "right";
    }
    return "";
}

// Every control with a frame keeps each of its four lines: in the middle of each side, one of the
// control's outermost pixels on the screen (as many as the scale makes of one) is clearly darker
// than the window's ground.
TEST_F(LayoutFrames, EveryFrameLineIsDrawn) {
    Start({ListLine("gut", "II")});
    const QImage shot = Shown(window.get());
    const double ratio = PixelRatio(*window);
    ASSERT_NEAR(shot.width(), window->width() * ratio, 1.0) << "the window's pixels";
    const int ground = qGray(window->palette().color(QPalette::Window).rgb());
    const int depth = static_cast<int>(std::ceil(ratio));

    for (const char* name :
         {"edPos", "edComp", "edSup", "edEval", "edDetails", "sgEval", "btQuestion"}) {
        const QWidget* control = Get<QWidget>(name);
        const QRectF logical(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        // The pixels the control covers: its edges rounded to the screen's, as Qt clips it.
        const int left = qRound(logical.left() * ratio);
        const int top = qRound(logical.top() * ratio);
        const int right = qRound(logical.right() * ratio);   // past the last pixel
        const int bottom = qRound(logical.bottom() * ratio); // past the last pixel
        const int midX = (left + right) / 2;
        const int midY = (top + bottom) / 2;
        for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
            int darkest = 255;
            for (int step = 0; step < depth; ++step) {
                const QPoint at = side == Side::Top      ? QPoint(midX, top + step)
                                  : side == Side::Bottom ? QPoint(midX, bottom - 1 - step)
                                  : side == Side::Left   ? QPoint(left + step, midY)
                                                         : QPoint(right - 1 - step, midY);
                darkest = std::min(darkest, qGray(shot.pixel(at)));
            }
            EXPECT_LE(darkest, ground - 24)
                << name << ", " << SideName(side) << " edge at scale " << ratio;
        }
    }
}

} // namespace
} // namespace gradung::test
