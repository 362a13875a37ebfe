// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks the system about itself and the computer it runs on.
#pragma once

#include <cstdint>
#include <filesystem>

namespace gradung {

// The program's own executable file, as the system names it: on Linux the bytes of its path,
// whether or not they are UTF-8. Empty where the system cannot tell.
std::filesystem::path ExecutablePath();

// The computer's physical memory in bytes; 0 where the system cannot tell.
uint64_t PhysicalMemory();

// The user's documents folder as Windows knows it (the known folder, which follows a move to
// OneDrive or a redirection to another drive, where %USERPROFILE%\Documents does not). Empty on
// other systems, whose programs keep no list there, and where Windows cannot tell.
std::filesystem::path DocumentsFolder();

// Marks the program as running for as long as the process lives: on Windows the named mutex name,
// which the installer and the uninstaller look for before they replace or remove the program's
// files (Windows cannot replace a running program's file). Nothing elsewhere, whose packages
// replace a running program's files safely. A mark that cannot be made is no reason not to run.
void MarkRunning(const char* name);

// The folder that keeps the learner's progress: on Linux $XDG_DATA_HOME/gradung, by default
// ~/.local/share/gradung; on Windows %APPDATA%\Gradung. Empty where the environment names no
// such place (no home folder). The folder need not exist yet.
std::filesystem::path ProgressFolder();

} // namespace gradung
