#include "shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace gradung {

int ScaleFromDesign(int designPixels) {
    return static_cast<int>(std::lround(designPixels * double(kLogicalDpi) / kDesignDpi));
}

double PointSizeFromDesign(int fontHeight) {
    return std::abs(fontHeight) * 72.0 / kDesignDpi;
}

namespace {

QRect ScaleRect(const QRect& r) {
    return QRect(ScaleFromDesign(r.x()), ScaleFromDesign(r.y()), ScaleFromDesign(r.width()),
                 ScaleFromDesign(r.height()));
}

void ScaleFont(QWidget* w) {
    const QVariant height = w->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = w->font();
    font.setPointSizeF(PointSizeFromDesign(height.toInt()));
    w->setFont(font);
}

void ScaleGrid(QTableWidget* grid) {
    QHeaderView* rows = grid->verticalHeader();
    rows->setDefaultSectionSize(ScaleFromDesign(rows->defaultSectionSize()));
    const QStringList widths = grid->property("columnWidths").toStringList();
    for (int col = 0; col < widths.size() && col < grid->columnCount(); ++col)
        grid->setColumnWidth(col, ScaleFromDesign(widths[col].toInt()));
}

QString ErrorBoxTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Every box shows its text as plain text: a message can carry what the learner typed.
QMessageBox::StandardButton RunBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void ScaleFromDesign(QWidget* window) {
    ScaleFont(window);
    // The layout places the window on the screen itself ("left", "top"), not centred.
    const QVariant left = window->property("left");
    const QVariant top = window->property("top");
    if (left.isValid() && top.isValid())
        window->move(ScaleFromDesign(left.toInt()), ScaleFromDesign(top.toInt()));

    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main ? main->centralWidget() : window;
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(ScaleRect(control->geometry()));
        ScaleFont(control);
        if (auto* grid = qobject_cast<QTableWidget*>(control))
            ScaleGrid(grid);
    }

    const QVariant clientWidth = window->property("clientWidth");
    const QVariant clientHeight = window->property("clientHeight");
    if (clientWidth.isValid() && clientHeight.isValid()) {
        // The menu bar's height depends on its font and style, so the window grows by it.
        const int menuHeight =
            main && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
        window->resize(ScaleFromDesign(clientWidth.toInt()),
                       menuHeight + ScaleFromDesign(clientHeight.toInt()));
    } else {
        window->resize(ScaleFromDesign(window->width()), ScaleFromDesign(window->height()));
    }
}

void UseDesignFont() {
    QFont font = QApplication::font();
#ifndef Q_OS_WIN
    font.setFamily(QStringLiteral("Liberation Sans"));
#endif
    font.setPointSizeF(PointSizeFromDesign(kDesignFontHeight));
    QApplication::setFont(font);
}

void FitToDesignWidth(QLabel* label) {
    // The layout's widths are whole pixels of the design's face.
    constexpr int kRounding = 1;
    // A face's hinted widths change in steps of a pixel (3/4 point) of its size.
    constexpr double kStep = 0.75;
    const int widthLimit = label->width() + kRounding;
    const QSize before = label->sizeHint();
    QFont font = label->font();
    const double smallest = font.pointSizeF() / 2;
    while (label->sizeHint().width() > widthLimit && font.pointSizeF() - kStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
    // The smaller text stays level with its edit's.
    label->move(label->x(), label->y() + (before.height() - label->sizeHint().height()) / 2);
}

void ShowErrorBox(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (!text.endsWith(u'.'))
        text += u'.';
    text += QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                           "Press Abort to kill the program.");

    QMessageBox box(QMessageBox::Critical, ErrorBoxTitle(), text,
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (RunBox(box) == QMessageBox::Abort) {
        // At once: no later step of the handler runs, and no window is shown or closed.
        std::_Exit(0);
    }
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) { // gradung::Exception derives from it
        ShowErrorBox(error.what());
    }
}

QMessageBox::StandardButton MessageDlg(const std::string& caption, const std::string& message,
                                       QMessageBox::Icon type,
                                       QMessageBox::StandardButtons buttons) {
    QMessageBox box(type, QString::fromStdString(caption), QString::fromStdString(message), buttons,
                    QApplication::activeWindow());
    return RunBox(box);
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString::fromStdString(defaultText));
    // The program speaks German, whatever language the system's Qt would give the buttons.
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted)
        return defaultText;
    return box.textValue().toStdString();
}

} // namespace gradung
