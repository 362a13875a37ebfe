// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes the program shows: the standard error box for an error that escapes an event handler
// (and the guard that runs handlers into it), the About box, and the modal message, question, input
// and file boxes the handlers use.
#pragma once

#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <optional>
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

// The text of the About box: the program's name and version, then the legal notices a free
// program owes its users (copyright, no warranty, the licence and where it is, the Qt it is built
// with, where the program's and Qt's source are).
std::string AboutText();

// The About box: AboutText() in a modal information box with OK.
void ShowAboutBox();

// A modal question box with the buttons Ja and Nein, for a step that cannot be undone: Nein is the
// default and the answer to Escape. True after Ja.
bool ConfirmDlg(const std::string& caption, const std::string& question);

// A modal one-line input box: the edited text after OK, the prefilled text after Cancel or close.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

// A modal box for choosing a file to open: the platform's own where it has one (Windows' always),
// else Qt's, whose texts are German. It starts in folder and offers the files that filters name
// (Qt's form: "Textdateien (*.txt);;Alle Dateien (*)"). Qt's box deletes, renames and makes no
// files, and no box keeps its state in the user's settings. The file chosen, or none after
// Cancel.
std::optional<std::filesystem::path> OpenFileBox(const std::string& caption,
                                                 const std::filesystem::path& folder,
                                                 const std::string& filters);

} // namespace gradung
