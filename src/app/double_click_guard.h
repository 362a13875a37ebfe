// SPDX-License-Identifier: GPL-3.0-or-later
// A button that one click turns to a new task, as "Frage" turns to "Antwort" and "Antwort" back to
// "Frage": the second click of a double click must not do that task at once.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QAbstractButton;

namespace gradung {

// Swallows the mouse's presses on a button for the system's double-click interval after Start()
// or until Stop(), so that a click within it does nothing; with keysToo, Return, Enter and Space
// on the button as well, for a task whose result a second key stroke would wipe before it can be
// read. Otherwise the keyboard clicks the button at once.
class TDoubleClickGuard : public QObject {
public:
    explicit TDoubleClickGuard(QAbstractButton* button);

    // The button has just been clicked into its new task.
    void Start(bool keysToo = false) {
        keysToo_ = keysToo;
        started_.start();
    }
    // The task is done: the next click is a click of its own again.
    void Stop() { started_.invalidate(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer started_;
    bool keysToo_ = false;
};

} // namespace gradung
