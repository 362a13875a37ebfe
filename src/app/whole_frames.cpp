// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_frames.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QTransform>
#include <cmath>

namespace gradung {

namespace {

bool IsWhole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// Whether the painter puts logical pixels onto whole pixels of the device.
bool OnWholePixels(const QTransform& toDevice) {
    return IsWhole(toDevice.m11()) && IsWhole(toDevice.m22()) && IsWhole(toDevice.dx()) &&
           IsWhole(toDevice.dy());
}

} // namespace

void TWholeFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QTransform toDevice = painter->deviceTransform();
    if (element != PE_Frame || frame == nullptr || toDevice.type() > QTransform::TxScale ||
        OnWholePixels(toDevice)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The device pixels the control covers, its edges rounded as Qt rounds them when it clips.
    const QRectF exact = toDevice.mapRect(QRectF(frame->rect));
    const QRect pixels(QPoint(qRound(exact.left()), qRound(exact.top())),
                       QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    QStyleOptionFrame onPixels(*frame);
    onPixels.rect = pixels;

    painter->save();
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted()); // now in device pixels
    // A text box's or a grid's contents begin where the frame's scaled width ends, which can leave
    // a pixel of the window's ground between them and the one-pixel line.
    if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr)
        painter->fillRect(pixels.adjusted(1, 1, -1, -1), frame->palette.base());
    // Without the widget: a style that asks it for its scale would scale the pixels once more.
    baseStyle()->drawPrimitive(element, &onPixels, painter, nullptr);
    painter->restore();
}

void UseWholeFrames() {
    // Without a style to wrap, the proxy takes the one the application would have had, built when
    // first drawn with, so that the application's own is never built beside it.
    QApplication::setStyle(new TWholeFrameStyle);
}

} // namespace gradung
