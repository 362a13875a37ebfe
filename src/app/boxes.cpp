#include "boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <cstdlib>
#include <exception>

namespace gradung {

namespace {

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
