// SPDX-License-Identifier: GPL-3.0-or-later
// Frames on whole pixels: at a fractional scale (125 %, 150 %, 175 %) a control's edges fall
// between the screen's pixels. Qt clips the control to its edges rounded to the nearest pixel,
// while the styles draw a frame's lines where the control's own coordinates, scaled, put them: a
// line can then fall just outside the clip, or under the contents a child widget draws after it,
// and is lost (the explanation box's top or bottom edge, the score grid's left or right one).
#pragma once

#include <QProxyStyle>

namespace gradung {

// The application's style, which draws the frame of a control (QStyle::PE_Frame, as a text box
// or a grid has) at a fractional scale as the style it wraps draws it at 100 %, into exactly the
// pixels the control covers: each line one pixel wide, on the control's outermost pixels, and for
// a text box or a grid the pixels between it and the contents in the contents' ground. At a whole
// scale it leaves everything to the style it wraps.
class TWholeFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Makes the application's style a TWholeFrameStyle around the style it would have. Call before
// the first window is built.
void UseWholeFrames();

} // namespace gradung
