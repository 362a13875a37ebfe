// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own box for choosing a file to open, shown through the system's interface rather than
// through Qt's file box, which keeps its state in the registry (HKCU\Software\QtProject) as soon
// as it is made, and writes it there when it goes. Windows only.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace gradung {

// Shows Windows' box modal to owner's window, titled caption, in folder, offering the files that
// filters name (Qt's form: "Textdateien (*.txt);;Alle Dateien (*)"), and sets chosen to the file
// chosen, or to none after Cancel. False, with nothing shown, where Windows cannot make the box.
bool ShowWindowsOpenBox(QWidget* owner, const QString& caption, const std::filesystem::path& folder,
                        const QString& filters, std::optional<std::filesystem::path>& chosen);

} // namespace gradung
