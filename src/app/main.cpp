// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application object, the one main window, the event loop.
#include "design_font.h"
#include "gradung_product.h"
#include "gradung_u1.h"
#include "icon_files.h"
#include "placement.h"
#include "platform/system.h"
#include "qt_texts.h"
#include "whole_frames.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <map>
#include <utility>

namespace {

// The application icon from the images the resources carry, mainicon_<edge>.png each; without any
// the icon stays empty.
QIcon ApplicationIcon() {
    const QString prefix = QStringLiteral("mainicon_");
    const QString suffix = QStringLiteral(".png");
    const QDir icons(QStringLiteral(":/icons"));
    std::map<int, QString> files;
    // The names are matched here rather than by a name filter, which QDir would turn into a
    // regular expression: compiling it maps 0.45 MiB of the PCRE2 library for the life of the
    // program.
    for (const QString& name : icons.entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool isEdge = false;
        const int edge =
            name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&isEdge);
        if (isEdge)
            files.emplace(edge, icons.filePath(name));
    }
    return QIcon(new gradung::TIconFiles(std::move(files)));
}

} // namespace

int main(int argc, char* argv[]) {
    // First of all, so that an installer started a moment later already sees the program.
    gradung::MarkRunning(GRADUNG_RUNNING_MUTEX);
    QApplication application(argc, argv);
    gradung::UseDesignFont();
    gradung::UseWholeFrames();
    gradung::UseGermanQtTexts();
    // A window decodes every image of its icon for the window system when it is shown with it,
    // which would hold up the first window; so the icon comes once the event loop runs, after the
    // main window (or the error box, when the word list cannot be read) is on the screen.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });

    gradung::TfGradung fGradung;
    // The window has placed itself at its designed place; a further instance moves on from there.
    const gradung::TInstancePlace place(gradung::TInstancePlace::SessionFolder());
    if (place.Number() > 0)
        gradung::PlaceOnScreen(&fGradung, place.Number());
    fGradung.show();
    QApplication::exec();
    return 0;
}
