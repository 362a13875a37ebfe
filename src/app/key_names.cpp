// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_names.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace gradung {

namespace {

// Translates the key names that Qt writes into shortcuts and nothing else: a translation of all
// of Qt's texts would also rename the buttons that the standard error box refers to by name.
class TGermanKeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context != nullptr && std::strcmp(context, "QShortcut") == 0 &&
            std::strcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Strg");
        return {};
    }
};

} // namespace

void UseGermanKeyNames() {
    QCoreApplication::installTranslator(new TGermanKeyNames(QCoreApplication::instance()));
}

} // namespace gradung
