// SPDX-License-Identifier: GPL-3.0-or-later
#include "double_click_guard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace gradung {

TDoubleClickGuard::TDoubleClickGuard(QAbstractButton* button) : QObject(button) {
    button->installEventFilter(this);
}

// A button clicks on the release of a press it took; a release without one does nothing, so
// swallowing the press (and the double click that a second press is also delivered as) is enough.
bool TDoubleClickGuard::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    return started_.isValid() &&
           started_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace gradung
