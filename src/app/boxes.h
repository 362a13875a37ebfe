// The boxes the program shows: the standard error box for an error that escapes an event handler
// (and the guard that runs handlers into it), and the modal message and input boxes the handlers
// use.
#pragma once

#include <QMessageBox>
#include <functional>
#include <string>

namespace gradung {

// Runs an event handler; an error that escapes it goes to the standard error box. After OK the
// program goes on without the handler's remaining steps; Abort ends the process with exit code 0.
void RunGuarded(const std::function<void()>& handler);

// The standard error box for an escaped error with the given message, shortened in its middle
// where the box could not show it within the screen.
void ShowErrorBox(const std::string& message);

// A modal message box; returns the button that closed it.
QMessageBox::StandardButton MessageDlg(const std::string& caption, const std::string& message,
                                       QMessageBox::Icon type,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// A modal one-line input box: the edited text after OK, the prefilled text after Cancel or close.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

} // namespace gradung
