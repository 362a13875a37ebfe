// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: the least a Qt Widgets program with a menu can show, a main window
// with one menu and one button, built by the same toolchain and linked against the same Qt as the
// program. Window and button take the program's sizes at 96 dpi. The button lies in a central
// widget of its own: made the central widget itself, it would fill the window, and the style
// would draw and keep a bevel of the window's size, which the program never pays for.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    auto* client = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Frage"), client);
    button->setGeometry(631, 277, 75, 25);
    window.setCentralWidget(client);
    window.resize(711, 306 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
