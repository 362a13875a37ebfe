// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include "when_modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace gradung::test {

BoxSeen Seen(const QMessageBox& box) {
    BoxSeen seen;
    seen.shown = true;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons()) {
        seen.buttons |= box.standardButton(button);
        seen.buttonTexts.append(button->text());
    }
    seen.defaultButton = box.standardButton(box.defaultButton());
    seen.escapeButton = box.standardButton(box.escapeButton());
    seen.busyCursor = QGuiApplication::overrideCursor() != nullptr;
    return seen;
}

BoxSeen CloseBox(QMessageBox::StandardButton press, const std::function<void()>& action) {
    BoxSeen seen;
    WhenModal(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            seen = Seen(*box);
            if (QAbstractButton* button = box->button(press))
                button->click();
        },
        action);
    return seen;
}

InputSeen AnswerInput(const std::optional<QString>& answer, const std::function<void()>& action) {
    InputSeen seen;
    WhenModal(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.prompt = box->labelText();
            seen.prefilled = box->textValue();
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                seen.buttons << button->text();
            if (!answer) {
                box->reject();
                return;
            }
            auto* edit = box->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            TypeText(edit, *answer);
            QTest::keyClick(edit, Qt::Key_Return);
        },
        action);
    return seen;
}

void TypeText(QWidget* w, const QString& text) {
    // keyClicks would turn each character into Latin-1 and stops at umlauts.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

double PixelRatio(const QWidget& window) {
    const double ratio = window.devicePixelRatioF();
    const QByteArray expected = qgetenv("GRADUNG_EXPECTED_PIXEL_RATIO");
    if (!expected.isEmpty()) {
        EXPECT_DOUBLE_EQ(ratio, expected.toDouble());
    }
    return ratio;
}

WindowTest::~WindowTest() {
    window.reset();
    if (!previousFolder.isEmpty())
        QDir::setCurrent(previousFolder);
}

void WindowTest::WriteListFile(const QString& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines) // byte for byte, NULs included
        file.write(QByteArray::fromStdString(line + "\n"));
    file.close();
}

void WindowTest::Start(const std::vector<std::string>& lines) {
    WriteListFile(folder.filePath(QStringLiteral("adjektive.txt")), lines);
    Launch();
}

void WindowTest::Install(const std::vector<std::string>& lines) {
    WriteListFile(ShippedFolder() + QStringLiteral("/adjektive.txt"), lines);
}

QString WindowTest::ShippedFolder() const {
    return folder.filePath(QStringLiteral("installiert"));
}

void WindowTest::StartWithoutList() {
    ASSERT_TRUE(folder.isValid());
    Launch();
}

QString WindowTest::DataHome() const {
    return folder.filePath(QStringLiteral("daten"));
}

// Each window keeps its progress in its own folder: no test sees another's answers, and none
// writes into the home of the one who runs the tests.
void WindowTest::Launch() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    qputenv("APPDATA", QFile::encodeName(QDir::toNativeSeparators(DataHome())));
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    window = std::make_unique<TfGradung>(std::filesystem::path(ShippedFolder().toStdString()));
    window->Reseed(20240601);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

QAction* WindowTest::Item(const char* name) const {
    return Get<QAction>(name);
}

QLineEdit* WindowTest::Edit(const char* name) const {
    return Get<QLineEdit>(name);
}

QPushButton* WindowTest::Button() const {
    return Get<QPushButton>("btQuestion");
}

void WindowTest::Choose(const char* item) const {
    Item(item)->trigger();
}

void WindowTest::ChooseNumber(const QString& number) const {
    AnswerInput(number, [this] { Choose("mSettingsQuestions"); });
}

void WindowTest::Ask() const {
    ASSERT_EQ(Button()->text(), QStringLiteral("Frage"));
    QTest::mouseClick(Button(), Qt::LeftButton);
}

void WindowTest::Answer(const QString& comparative, const QString& superlative) const {
    ASSERT_EQ(Button()->text(), QStringLiteral("Antwort"));
    if (Edit("edComp")->isEnabled())
        TypeText(Edit("edComp"), comparative);
    if (Edit("edSup")->isEnabled())
        TypeText(Edit("edSup"), superlative);
    QTest::mouseClick(Button(), Qt::LeftButton);
}

QString WindowTest::Cell(int row) const {
    QTableWidgetItem* item = Get<QTableWidget>("sgEval")->item(row, 1);
    return item ? item->text() : QString();
}

QString WindowTest::Explanation() const {
    return Get<QPlainTextEdit>("edDetails")->toPlainText();
}

bool WindowTest::IsRed(const char* edit) const {
    return Edit(edit)->palette().color(QPalette::Base) == QColor(Qt::red);
}

} // namespace gradung::test
