// Program entry: the application object, the one main window, the event loop.
#include "gradung_u1.h"
#include "shell.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace {

// The application icon from the sizes the resources carry; without any the icon stays empty.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 40, 48, 256}) {
        const QString path = QStringLiteral(":/icons/mainicon_%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    gradung::PreferDesignMetrics();
    const QIcon icon = ApplicationIcon();
    QApplication::setWindowIcon(icon);

    gradung::TfGradung fGradung;
    const gradung::TInstancePlace place(gradung::TInstancePlace::SessionFolder());
    gradung::PlaceOnScreen(&fGradung, place.Number());
    fGradung.setWindowIcon(icon);
    fGradung.show();
    QApplication::exec();
    return 0;
}
