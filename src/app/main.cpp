// Program entry: the application object, the one main window, the event loop.
#include "gradung_u1.h"
#include "shell.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTimer>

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

// A window hands every image of its icon to the window system when it gets the icon, and decoding
// all seven would hold up its first frame; so the icon follows the first frame the program paints
// (the main window's, or the error box's when the word list cannot be read).
class TIconAfterFirstFrame : public QObject {
public:
    TIconAfterFirstFrame() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Runs once the whole frame is painted.
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    gradung::UseDesignFont();
    const TIconAfterFirstFrame icon;

    gradung::TfGradung fGradung;
    fGradung.show();
    QApplication::exec();
    return 0;
}
