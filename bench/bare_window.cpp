// The yardstick for start-up: the least a Qt Widgets program can show, a window with one button,
// built by the same toolchain and linked against the same Qt as the program.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(711, 306); // the program's client area at 96 dpi
    QPushButton button(QStringLiteral("Frage"), &window);
    button.move(16, 16);
    window.show();
    return app.exec();
}
