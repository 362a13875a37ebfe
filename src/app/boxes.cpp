// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxes.h"

#include "gradung_product.h"

#ifdef _WIN32
#include "windows_file_box.h"
#endif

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

// Qt's file box of the program's run, made on first use and never destroyed: when destroyed it
// writes its folder, history and view into the user's settings (QtProject.conf), and nothing
// turns that off. The system takes it back with the process. (On Windows, where merely making it
// writes to the registry, the program shows Windows' own box instead.)
QFileDialog& KeptFileBox() {
    static QFileDialog* const box = [] {
        auto* fileBox = new QFileDialog;
        fileBox->setAcceptMode(QFileDialog::AcceptOpen);
        fileBox->setFileMode(QFileDialog::ExistingFile);
        // A box that opens a list deletes, renames and makes no files (a native box may still
        // offer what the system's own always does).
        fileBox->setOption(QFileDialog::ReadOnly);
        // The names alone, without the heads of the detail view's columns.
        fileBox->setViewMode(QFileDialog::List);
        // Qt's own box labelled as Windows' own, which its translation words otherwise.
        fileBox->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
        fileBox->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
        fileBox->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
        fileBox->setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
        fileBox->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
        return fileBox;
    }();
    return *box;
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
    // The text names the buttons as they are labelled, whatever Qt's translation calls them.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Abort)->setText(QStringLiteral("Abort"));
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
#ifdef _WIN32
    std::optional<std::filesystem::path> chosenOnWindows;
    if (!QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs) &&
        ShowWindowsOpenBox(QApplication::activeWindow(), QString::fromStdString(caption), folder,
                           QString::fromStdString(filters), chosenOnWindows))
        return chosenOnWindows;
#endif
    QFileDialog& box = KeptFileBox();
    // Modal to the window and placed over it while it is open, a window of its own again after,
    // so that the window's end does not take it along.
    box.setParent(QApplication::activeWindow(), box.windowFlags());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setDirectory(QtPath(folder));
    box.setNameFilters(QString::fromStdString(filters).split(QStringLiteral(";;")));
    const bool chosen = box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty();
    box.setParent(nullptr, box.windowFlags());
    if (!chosen)
        return std::nullopt;
    return FromQtPath(box.selectedFiles().constFirst());
}

} // namespace gradung
