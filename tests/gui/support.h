// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a word list in a folder of its own, the window started in it, and
// the driving of modal boxes; with them the word list's lines and the boxes' texts.
#pragma once

#include "box_texts.h"
#include "gradung_u1.h"
#include "list_lines.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QPushButton;

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace gradung::test {

// What a message box showed, and that it was there at all.
struct BoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts; // in the order of the box's buttons
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    bool busyCursor = false; // the busy cursor was still up while the box showed
};

// What box shows.
BoxSeen Seen(const QMessageBox& box);

// Runs action; the message box it opens is recorded and closed with the button press.
BoxSeen CloseBox(QMessageBox::StandardButton press, const std::function<void()>& action);

// What the number box showed.
struct InputSeen {
    bool shown = false;
    QString title;
    QString prompt;
    QString prefilled;
    QStringList buttons; // their captions, in the box's order
};

// Runs action; the input box it opens gets answer typed and OK, or Cancel without answer.
InputSeen AnswerInput(const std::optional<QString>& answer, const std::function<void()>& action);

// Types text into w key by key, umlauts included.
void TypeText(QWidget* w, const QString& text);

// The window's device pixel ratio. A run meant for another screen than the default one names the
// ratio it expects (GRADUNG_EXPECTED_PIXEL_RATIO), so that a setting that never reached the
// program fails instead of passing at 1.
double PixelRatio(const QWidget& window);

// A test with the window started in a temporary folder, beside the word list it is given. The
// window takes a subfolder of it for the installation's folder, which holds no list unless the
// test installs one.
class WindowTest : public ::testing::Test {
protected:
    ~WindowTest() override;

    // Writes lines as adjektive.txt and starts the window beside it.
    void Start(const std::vector<std::string>& lines);
    // Starts the window in a folder without adjektive.txt.
    void StartWithoutList();
    // Writes lines as the installation's adjektive.txt.
    void Install(const std::vector<std::string>& lines);
    // Writes lines, each with a line end, as the file at path, making its folder.
    void WriteListFile(const QString& path, const std::vector<std::string>& lines);
    QString ShippedFolder() const;
    // Where the window's progress is kept: XDG_DATA_HOME and APPDATA, set for it alone.
    QString DataHome() const;

    template <typename T> T* Get(const char* name) const {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Item(const char* name) const;
    QLineEdit* Edit(const char* name) const;
    QPushButton* Button() const;

    void Choose(const char* item) const;
    void ChooseNumber(const QString& number) const;
    void Ask() const;
    // Types the two answers (into the enabled fields) and clicks the button.
    void Answer(const QString& comparative, const QString& superlative) const;
    QString Cell(int row) const;
    // The text of the explanation box.
    QString Explanation() const;
    bool IsRed(const char* edit) const;

    QTemporaryDir folder;
    std::unique_ptr<TfGradung> window;

private:
    void Launch();

    QString previousFolder;
};

} // namespace gradung::test
