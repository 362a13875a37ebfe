// SPDX-License-Identifier: GPL-3.0-or-later
#include "install_folder.h"

#include "platform/system.h"

namespace gradung {

std::filesystem::path ShippedListFolder() {
    // The system's own name of the executable: Qt's name of it is text, which loses a folder
    // whose name is no UTF-8.
    const std::filesystem::path folder = ExecutablePath().parent_path();
#ifdef _WIN32
    return folder;
#else
    return (folder / "../share/gradung").lexically_normal();
#endif
}

} // namespace gradung
