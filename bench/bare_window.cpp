// The yardstick for start-up: the least a Qt Widgets program with a menu can show, a main window
// with one menu and one button, built by the same toolchain and linked against the same Qt as the
// program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    window.setCentralWidget(new QPushButton(QStringLiteral("Frage")));
    window.resize(711, 306 + window.menuBar()->sizeHint().height()); // the program's at 96 dpi
    window.show();
    return app.exec();
}
