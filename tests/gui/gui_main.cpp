// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the window tests: one application object for all of them. Run with
// GRADUNG_TEST_CHILD=abort-missing-list it is instead the child process of the Abort test, with
// GRADUNG_TEST_CHILD=read-shipped-list that of the test of an installation's folder, with
// GRADUNG_TEST_CHILD=cancel-file-box that of the test of the file box's traces.
#include "boxes.h"
#include "design_font.h"
#include "gradung_u1.h"
#include "install_folder.h"
#include "qt_texts.h"
#include "whole_frames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QStyleHints>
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
    return RUN_ALL_TESTS();
}
