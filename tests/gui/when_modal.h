// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal boxes from outside: a box's own event loop runs the timer that finds it. The
// runner's watchdog fails a test that meets a box no one waits for.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace gradung::test {

// How many calls of WhenModal are waiting for their box now.
inline int& ModalWaiters() {
    static int waiters = 0;
    return waiters;
}

// Calls handle with the first modal widget that appears while action runs, looking for it every
// intervalMs milliseconds.
inline void WhenModal(const std::function<void(QWidget*)>& handle,
                      const std::function<void()>& action, int intervalMs = 5) {
    // Counted from now until the box is found or the action is over.
    struct Waiting {
        bool on = true;
        Waiting() { ++ModalWaiters(); }
        ~Waiting() { Stop(); }
        void Stop() {
            if (on)
                --ModalWaiters();
            on = false;
        }
    } waiting;
    QTimer poll;
    poll.setInterval(intervalMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll.stop();
            waiting.Stop();
            handle(modal);
        }
    });
    poll.start();
    action();
}

} // namespace gradung::test
