// SPDX-License-Identifier: GPL-3.0-or-later
// Where the installed program finds the word list it ships: the folder the installation puts it in,
// relative to the executable.
#pragma once

#include <filesystem>

namespace gradung {

// Where the installation keeps the word list it ships: share/gradung beside the executable's bin
// folder on Linux, the executable's own folder on Windows.
std::filesystem::path ShippedListFolder();

} // namespace gradung
