// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes.h"

#include "gradung_product.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QScreen>
#include <algorithm>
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

// A message of more than a box should hold, such as a pasted text that a conversion error quotes,
// cut in its middle to its first and last characters, at most a few lines each.
QString Cut(const QString& message) {
    constexpr qsizetype kKept = 150;    // characters on either side of the cut
    constexpr qsizetype kKeptLines = 4; // line breaks on either side
    qsizetype headEnd = std::min(message.size(), kKept);
    qsizetype tailStart = std::max(message.size() - kKept, qsizetype(0));
    for (qsizetype i = 0, breaks = 0; i < headEnd; ++i) {
        if (message[i] == u'\n' && ++breaks > kKeptLines)
            headEnd = i;
    }
    for (qsizetype i = message.size() - 1, breaks = 0; i >= tailStart; --i) {
        if (message[i] == u'\n' && ++breaks > kKeptLines)
            tailStart = i + 1;
    }
    if (tailStart <= headEnd)
        return message;
    // Neither cut parts the two halves of a character beyond the basic plane.
    if (message[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (message[tailStart].isLowSurrogate())
        ++tailStart;
    return message.left(headEnd) + u'…' + message.mid(tailStart);
}

// The message as a box can show it within the screen, its buttons on it: cut to what a box
// should hold, and each word wider than widest, which a box would not break across lines but
// make the box as wide as itself, shortened in its middle.
QString Shortened(const QString& message, const QFontMetrics& metrics, int widest) {
    QStringList lines = Cut(message).split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > widest)
                word = metrics.elidedText(word, Qt::ElideMiddle, widest);
        }
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

// A path as Qt names it and back, without a detour through UTF-8, which a Windows path need not
// be, nor a Linux one.
QString QtPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::filesystem::path FromQtPath(const QString& path) {
#ifdef _WIN32
    return path.toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

} // namespace

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ErrorBoxTitle(), QString(),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    QString text = Shortened(QString::fromStdString(message), QFontMetrics(box.font()),
                             box.screen()->availableGeometry().width() / 2);
    if (!text.endsWith(u'.'))
        text += u'.';
    text += QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                           "Press Abort to kill the program.");
    box.setText(text);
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

std::string AboutText() {
#ifdef _WIN32
    const std::string licenceFile = "LICENSE.txt neben gradung.exe";
#else
    const std::string licenceFile = "/usr/share/common-licenses/GPL-3";
#endif
    const std::string qtSource = *GRADUNG_QT_SOURCE_PACKAGE
                                     ? "im Debian-Quellpaket " GRADUNG_QT_SOURCE_PACKAGE
                                     : "unter https://download.qt.io/archive/qt/";
    return GRADUNG_WINDOW_TITLE
           ": " GRADUNG_DISPLAY_NAME ".\n\nVersion " GRADUNG_VERSION "\n\n" GRADUNG_COPYRIGHT
           "\n\nDieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU "
           "General Public License, wie von der Free Software Foundation veröffentlicht, "
           "weitergeben und/oder ändern, entweder nach Version 3 der Lizenz oder (nach Ihrer "
           "Wahl) jeder späteren Version. Es wird in der Hoffnung verbreitet, dass es nützlich "
           "ist, aber OHNE JEDE GEWÄHRLEISTUNG, sogar ohne die stillschweigende Gewährleistung "
           "der MARKTGÄNGIGKEIT oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Der Text der Lizenz "
           "steht in " +
           licenceFile +
           " und unter https://www.gnu.org/licenses/."
           "\n\nErstellt mit Qt " QT_VERSION_STR " (GNU Lesser General Public License, Version 3)."
           "\n\nDer Quelltext des Programms liegt als " GRADUNG_SOURCE_ARCHIVE
           " unter " GRADUNG_DOWNLOAD_URL ", wo es das Programm gibt; der von Qt " +
           qtSource + ".";
}

void ShowAboutBox() {
    MessageDlg("Über \"Gradung\"", AboutText(), QMessageBox::Information);
}

bool ConfirmDlg(const std::string& caption, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // With their underlined letters, whatever Qt's own translation calls them.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return RunBox(box) == QMessageBox::Yes;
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

std::optional<std::filesystem::path> OpenFileBox(const std::string& caption,
                                                 const std::filesystem::path& folder,
                                                 const std::string& filters) {
    QFileDialog box(QApplication::activeWindow(), QString::fromStdString(caption), QtPath(folder),
                    QString::fromStdString(filters));
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
    // A native box speaks the system's language; Qt's own would speak English, and shows the
    // names alone, without the English heads of its detail view's columns.
    box.setViewMode(QFileDialog::List);
    box.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    box.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    box.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQtPath(box.selectedFiles().constFirst());
}

} // namespace gradung
