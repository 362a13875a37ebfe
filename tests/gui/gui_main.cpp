// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the window tests: one application object for all of them, and a watchdog that
// fails a test which meets a box it does not expect. Run with
// GRADUNG_TEST_CHILD=abort-missing-list it is instead the child process of the Abort test, with
// GRADUNG_TEST_CHILD=read-shipped-list that of the test of an installation's folder, with
// GRADUNG_TEST_CHILD=cancel-file-box that of the test of the file box's traces.
#include "boxes.h"
#include "design_font.h"
#include "gradung_u1.h"
#include "install_folder.h"
#include "qt_texts.h"
#include "when_modal.h"
#include "whole_frames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Starts the window in the current folder, which holds no word list, and presses Abort in the
// error box. Reaching the end means the window was created after all.
int AbortMissingList() {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Abort)->click();
    });
    poll.start(5);
    gradung::TfGradung window;
    window.show();
    std::puts("window created");
    return 3;
}

// Reads the word list that the window would read from the current folder and prints the number of
// its entries.
int ReadShippedList() {
    gradung::TAdjectives list;
    gradung::ReadAdjectives(list, gradung::FindAdjectives(gradung::ShippedListFolder()));
    std::printf("%zu entries\n", list.size());
    return 0;
}

// A modal box that no test waits for (WhenModal) would wait for a click that never comes, and the
// test with it until CTest's timeout. Once such a box has stood for a second, the watchdog fails
// the running test, naming the box's text, and closes it, so that the test goes on to its end.
class TBoxWatchdog {
public:
    TBoxWatchdog() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(kIntervalMs);
    }

private:
    static constexpr int kIntervalMs = 250;
    static constexpr int kTicksAllowed = 4;

    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || gradung::test::ModalWaiters() > 0) {
            ticks_ = 0;
            return;
        }
        if (++ticks_ < kTicksAllowed)
            return;
        ticks_ = 0;
        ADD_FAILURE() << "A box that the test does not expect: " << Describe(modal);
        Close(modal);
    }

    static std::string Describe(QWidget* modal) {
        QString text = modal->windowTitle();
        if (const auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral(": ") + box->text();
        else if (const auto* input = qobject_cast<QInputDialog*>(modal))
            text += QStringLiteral(": ") + input->labelText();
        return '"' + text.toStdString() + '"';
    }

    // With OK where the box has it: Abort of the error box would end the run with exit code 0.
    static void Close(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
            ok->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer timer_;
    int ticks_ = 0;
};

// Opens the file box of "Datei › Wortliste öffnen …" in the current folder, cancels it and ends, as
// a learner who changed their mind and quit.
int CancelFileBox() {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->reject();
    });
    poll.start(5);
    const bool chosen =
        gradung::OpenFileBox("Wortliste öffnen", QDir::currentPath().toStdString(), "Alle (*)")
            .has_value();
    std::puts(chosen ? "file chosen" : "file box cancelled");
    return 0;
}

} // namespace

// Run by hand, a runner gets the screen CTest gives the window tests; the word-list suite, which
// shares this runner, places nothing.
#ifndef GRADUNG_TEST_SCREEN
#error "GRADUNG_TEST_SCREEN comes from the build (the screen the window tests run on)"
#endif
constexpr const char* kPlatform = "offscreen:configfile=" GRADUNG_TEST_SCREEN;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", kPlatform);
    QApplication application(argc, argv);
    // No window of a test, nor of a child process it starts, keeps its progress in the home of
    // the one who runs the tests: each window test sets a folder of its own, this one catches
    // every other window.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("APPDATA", QFile::encodeName(QDir::toNativeSeparators(dataHome.path())));
    gradung::UseDesignFont();
    gradung::UseWholeFrames();
    gradung::UseGermanQtTexts();
    // The tests click faster than any learner, who types between asking and answering: each of
    // their clicks is a click of its own, unless a test of double clicks gives the system's
    // interval back.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const QString child = qEnvironmentVariable("GRADUNG_TEST_CHILD");
    if (child == QLatin1String("abort-missing-list"))
        return AbortMissingList();
    if (child == QLatin1String("read-shipped-list"))
        return ReadShippedList();
    if (child == QLatin1String("cancel-file-box"))
        return CancelFileBox();
    ::testing::InitGoogleTest(&argc, argv);
    const TBoxWatchdog watchdog;
    return RUN_ALL_TESTS();
}
