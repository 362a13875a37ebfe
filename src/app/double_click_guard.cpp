// SPDX-License-Identifier: GPL-3.0-or-later
#include "double_click_guard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace gradung {

TDoubleClickGuard::TDoubleClickGuard(QAbstractButton* button) : QObject(button) {
    button->installEventFilter(this);
}

// A button clicks on the release of a press it took (Space, the mouse) or on Return's press; a
// release without a press does nothing, so swallowing the presses (and the double click that a
// second press is also delivered as) is enough.
bool TDoubleClickGuard::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    bool key = false;
    if (type == QEvent::KeyPress) {
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        key = pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space;
    }
    if (!mouse && !(key && keysToo_))
        return false;
    return started_.isValid() &&
           started_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace gradung
