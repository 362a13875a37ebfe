// SPDX-License-Identifier: GPL-3.0-or-later
// "Datei › Wortliste öffnen": a list chosen in the file box replaces the one in use and starts a
// new test; one that cannot be used is told in a box and changes nothing, nor does cancelling.
#include "gradung_product.h"
#include "support.h"
#include "when_modal.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace gradung::test {
namespace {

// What the file box showed, and the box that came after it, if any.
struct FileBoxSeen {
    bool shown = false;
    QString title;
    QString folder; // canonical
    QStringList filters;
    bool nativeForUsers = false; // the box asks for the platform's own, which tests turn off
    BoxSeen after;
};

// Users get the platform's own file box; a test can only drive Qt's.
class OpenList : public WindowTest {
protected:
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    // Opens the file box with Strg+O and types file into it, or cancels it without file. A box
    // that follows is recorded and closed with OK.
    FileBoxSeen Open(const std::optional<QString>& file) {
        FileBoxSeen seen;
        // Strg+O goes to the active window, which a box just closed may have left without.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        WhenModal(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(box, nullptr) << modal->metaObject()->className();
                seen.shown = true;
                seen.title = box->windowTitle();
                seen.folder = box->directory().canonicalPath();
                seen.filters = box->nameFilters();
                seen.nativeForUsers = !box->testOption(QFileDialog::DontUseNativeDialog);
                if (!file) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(*file);
                QTest::keyClick(name, Qt::Key_Return);
            },
            [&] {
                seen.after = CloseBox(QMessageBox::Ok, [this] {
                    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
                });
            });
        return seen;
    }

    QString Canonical(const QString& path) const { return QDir(path).canonicalPath(); }

    // A question of the list in use, left open.
    void AskAndType(const QString& comparative) {
        Ask();
        TypeText(Edit("edComp"), comparative);
    }
};

TEST_F(OpenList, GoodListReplacesTheListAndStartsANewTestWithThePendingSettings) {
    Start({ListLine("gut", "II"), ListLine("hoch", "II")});
    Choose("mSettingsType1"); // pending until a test starts
    Ask();
    Answer(QStringLiteral("x"), QString());
    ASSERT_TRUE(Item("mFileRepeat")->isEnabled());
    AskAndType(QStringLiteral("höher"));

    const QString own = folder.filePath(QStringLiteral("eigene/meine.txt"));
    WriteListFile(own,
                  {ListLine("schnell", "RR"), ListLine("klein", "RR"), ListLine("rund", "rr")});
    const FileBoxSeen seen = Open(own);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Wortliste öffnen"));
    EXPECT_EQ(seen.folder, Canonical(folder.path())) << "the folder of the list in use";
    EXPECT_EQ(seen.filters, QStringList({"Textdateien (*.txt)", "Alle Dateien (*)"}));
    EXPECT_TRUE(seen.nativeForUsers);
    EXPECT_FALSE(seen.after.shown) << seen.after.text.toStdString();
    EXPECT_EQ(window->focusWidget(), Button()) << "Return asks the first question";

    EXPECT_EQ(Explanation(), QStringLiteral("Die Wortliste %1 ist geladen: 2 Wörter.\nEine Zeile "
                                            "wird nicht abgefragt: Zeile 3 (unbekannter Code "
                                            "„rr“).")
                                 .arg(QDir::toNativeSeparators(own)));
    EXPECT_EQ(Button()->text(), QStringLiteral("Frage"));
    EXPECT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage:"));
    EXPECT_EQ(Cell(0), QString());
    EXPECT_FALSE(Item("mFileRepeat")->isEnabled()) << "the old test's mistakes are gone";
    EXPECT_FALSE(Edit("edSup")->isEnabled()) << "the pending settings hold";

    std::set<QString> asked;
    for (int question = 0; question < 2; ++question) {
        Ask();
        asked.insert(Edit("edPos")->text());
        Answer(QString(), QString());
    }
    EXPECT_EQ(asked, (std::set<QString>{"schnell", "klein"}));
    EXPECT_EQ(CloseBox(QMessageBox::Ok, [this] { Ask(); }).text, kNoneLeft);

    EXPECT_EQ(Open(std::nullopt).folder, Canonical(QFileInfo(own).path()))
        << "the next box starts where the list in use is";
}

// A start that found no list leaves the window without a test; a list opened then starts one
// with the settings the menu shows, in a file box that starts where the list was looked for.
TEST_F(OpenList, AfterAStartWithoutAListStartsTheTestTheMenuShows) {
    EXPECT_TRUE(CloseBox(QMessageBox::Ok, [this] { StartWithoutList(); }).shown);
    const QString own = folder.filePath(QStringLiteral("meine.txt"));
    WriteListFile(own, {ListLine("gut", "II")});
    const FileBoxSeen seen = Open(own);
    EXPECT_EQ(seen.folder, Canonical(folder.path()));
    EXPECT_FALSE(seen.after.shown) << seen.after.text.toStdString();
    Ask();
    // Else the answer would end a test of no questions with its box.
    ASSERT_EQ(Get<QLabel>("laQuestion")->text(), QStringLiteral("Frage 1/20:"));
    Answer(QStringLiteral("besser"), QStringLiteral("am besten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!")) << "both forms asked";
}

TEST_F(OpenList, CancellingChangesNothing) {
    Start({ListLine("gut", "II")});
    AskAndType(QStringLiteral("besser"));
    const FileBoxSeen seen = Open(std::nullopt);
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.after.shown);
    EXPECT_EQ(Button()->text(), QStringLiteral("Antwort"));
    EXPECT_EQ(Edit("edComp")->text(), QStringLiteral("besser"));
    Answer(QString(), QStringLiteral("am besten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
}

// Qt's own box speaks German where the program sets no text of its own, and deletes, renames and
// makes no files.
TEST_F(OpenList, QtsBoxSpeaksGermanAndChangesNoFiles) {
    Start({ListLine("gut", "II")});
    bool readOnly = false;
    std::map<QString, bool> enabled; // the box's commands that change files
    BoxSeen notFound;
    WhenModal(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            readOnly = box->testOption(QFileDialog::ReadOnly);
            // The context menu's "Neues Verzeichnis" follows the button.
            for (const char* name : {"qt_rename_action", "qt_delete_action"})
                if (auto* action = box->findChild<QAction*>(QLatin1String(name)))
                    enabled[QLatin1String(name)] = action->isEnabled();
            if (auto* button = box->findChild<QWidget*>(QStringLiteral("newFolderButton")))
                enabled[QStringLiteral("newFolderButton")] = button->isEnabled();
            auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QStringLiteral("fehlt.txt"));
            notFound = CloseBox(QMessageBox::Ok, [name] { QTest::keyClick(name, Qt::Key_Return); });
            QTest::keyClick(box, Qt::Key_Escape);
        },
        [this] {
            window->activateWindow();
            QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        });
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(enabled, (std::map<QString, bool>{{"newFolderButton", false},
                                                {"qt_delete_action", false},
                                                {"qt_rename_action", false}}));
    EXPECT_EQ(notFound.text, QStringLiteral("fehlt.txt\nDie Datei konnte nicht gefunden werden.\n"
                                            "Stellen Sie sicher, dass der Dateiname richtig ist."));
    EXPECT_EQ(Edit("edPos")->text(), QString()) << "no list was opened, no question asked";
}

#ifndef _WIN32
// The file box leaves nothing in the user's settings, where Qt's box would keep its folder and
// history: a real process opens it, cancels it and ends. (Windows' own box, which leaves nothing
// in the registry, is checked from outside: scripts/windows-test.sh.)
TEST(FileBoxTraces, OpeningTheBoxWritesNoSettings) {
    struct Case {
        const char* name;
        bool home; // HOME set to a folder of its own, else unset
        bool xdgConfigHome;
    };
    for (const Case& c : {Case{"home", true, false}, Case{"XDG_CONFIG_HOME", true, true},
                          Case{"no home", false, false}}) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GRADUNG_TEST_CHILD"), QStringLiteral("cancel-file-box"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("HOME"));
        if (c.home)
            env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
        if (c.xdgConfigHome)
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("xdg")));
        QDir(scratch.path()).mkpath(QStringLiteral("home"));
        QDir(scratch.path()).mkpath(QStringLiteral("start"));
        // Without a home Qt puts its settings below the root.
        const QStringList rootFiles = {QStringLiteral("/QtProject.conf"),
                                       QStringLiteral("/.config/QtProject.conf")};
        std::map<QString, QDateTime> rootBefore;
        for (const QString& file : rootFiles)
            rootBefore[file] = QFileInfo(file).lastModified();

        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(scratch.filePath(QStringLiteral("start")));
        child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(child.waitForFinished(60000)) << c.name;
        ASSERT_EQ(child.exitCode(), 0) << c.name;
        ASSERT_TRUE(child.readAllStandardOutput().contains("file box cancelled")) << c.name;

        QStringList written;
        // Qt's settings, not the caches that the system's font library keeps in a home folder.
        QDirIterator it(scratch.path(), {QStringLiteral("QtProject*")},
                        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(it.next());
        EXPECT_EQ(written, QStringList()) << c.name;
        for (const QString& file : rootFiles)
            EXPECT_EQ(QFileInfo(file).lastModified(), rootBefore[file])
                << c.name << " " << file.toStdString();
    }
}
#endif

// A list that cannot be used: the box names it and says why; the test in use goes on.
struct Unusable {
    const char* name;
    void (*make)(const std::filesystem::path& list);
    const char* told; // after the list's name
};
void PrintTo(const Unusable& c, std::ostream* os) {
    *os << c.name;
}

class UnusableList : public OpenList, public testing::WithParamInterface<Unusable> {};

TEST_P(UnusableList, IsToldAndTheListInUseStays) {
    Start({ListLine("gut", "II")});
    AskAndType(QStringLiteral("besser"));
    const QString bad = folder.filePath(QStringLiteral("andere.txt"));
    GetParam().make(std::filesystem::path(bad.toStdString()));

    const BoxSeen box = Open(bad).after;
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral(GRADUNG_DISPLAY_NAME));
    EXPECT_EQ(box.text, QStringLiteral("Die Wortliste %1").arg(QDir::toNativeSeparators(bad)) +
                            QString::fromUtf8(GetParam().told));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_FALSE(box.busyCursor) << "the read's busy cursor over the box";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    EXPECT_EQ(Edit("edPos")->text(), QStringLiteral("gut"));
    Answer(QString(), QStringLiteral("am besten"));
    EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!"));
    EXPECT_EQ(Cell(0), QStringLiteral("   1"));
}

const Unusable kUnusable[] = {
    {"Empty", [](const auto& list) { std::ofstream{list}; }, " enthält kein Wort."},
    {"NoWordToAsk",
     [](const auto& list) { std::ofstream{list} << "   \n"
                                                << ListLine("gut", "rr") << "\n"; },
     " enthält kein Wort, das abgefragt werden kann.\n2 Zeilen werden nicht abgefragt: Zeile 1 "
     "(kein Wort) und Zeile 2 (unbekannter Code „rr“)."},
    {"Png",
     [](const auto& list) {
         std::ofstream(list, std::ios::binary)
             << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
     },
     " ist keine Textdatei, sondern ein PNG-Bild. Eine Wortliste ist eine Textdatei mit einem "
     "Adjektiv je Zeile."},
    {"MillionAndOneLines",
     [](const auto& list) {
         std::ofstream file(list, std::ios::binary);
         for (int line = 0; line <= 1'000'000; ++line)
             file << "a\n";
     },
     " ist zu lang: Sie hat mehr als 1.000.000 Zeilen; eine Wortliste darf höchstens 1.000.000 "
     "Wörter haben."},
#ifndef _WIN32
    // Windows has no FIFOs in its file system.
    {"Fifo", [](const auto& list) { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); },
     " kann nicht gelesen werden: sie ist keine gewöhnliche Datei."},
#endif
};

INSTANTIATE_TEST_SUITE_P(Lists, UnusableList, testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gradung::test
