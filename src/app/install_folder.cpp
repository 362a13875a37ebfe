#include "install_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace gradung {

std::filesystem::path ShippedListFolder() {
    QString folder = QCoreApplication::applicationDirPath();
#ifndef Q_OS_WIN
    folder = QDir::cleanPath(folder + QStringLiteral("/../share/gradung"));
#endif
    return std::filesystem::path(QDir::toNativeSeparators(folder).toStdU16String());
}

} // namespace gradung
