// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal boxes from outside: a box's own event loop runs the timer that finds it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace gradung::test {

// Calls handle with the first modal widget that appears while action runs, looking for it every
// intervalMs milliseconds.
inline void WhenModal(const std::function<void(QWidget*)>& handle,
                      const std::function<void()>& action, int intervalMs = 5) {
    QTimer poll;
    poll.setInterval(intervalMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll.stop();
            handle(modal);
        }
    });
    poll.start();
    action();
}

} // namespace gradung::test
