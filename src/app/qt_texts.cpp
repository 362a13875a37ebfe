// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gradung {

// Loads and installs German texts for Qt's own widgets; the translator belongs to the application
// object, since installing does not take ownership, and is deleted if neither source loads.
void UseGermanQtTexts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/qt-translations/qtbase_de.qm")) ||
        translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace gradung
