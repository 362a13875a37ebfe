// SPDX-License-Identifier: GPL-3.0-or-later
#include "install_folder.h"

#include "gradung_product.h"
#include "platform/system.h"

namespace gradung {

std::filesystem::path ShippedListFolder() {
    // The system's own name of the executable: Qt's name of it is text, which loses a folder
    // whose name is no UTF-8.
    const std::filesystem::path folder = ExecutablePath().parent_path();
#ifdef _WIN32
    return folder;
#else
    return (folder / GRADUNG_SHIPPED_LIST_FOLDER).lexically_normal();
#endif
}

} // namespace gradung
