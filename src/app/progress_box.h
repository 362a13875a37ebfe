// SPDX-License-Identifier: GPL-3.0-or-later
// The box "Datei › Lernstand …": the learner's progress over all tests so far, and the one way the
// program deletes it.
#pragma once

#include "progress/figures.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace gradung {

class TRateChart;

// The figures on three pages, "Verlauf" (the chart of the daily success rate), "Regelgruppen"
// (the weakest first) and "Wörter" (the most often wrong), with the totals above them; with no
// answer yet, a sentence that says so instead. "Lernstand löschen …" asks first and only after
// Ja calls deleteProgress, which says whether the progress is gone; the box then shows it empty.
class TProgressBox : public QDialog {
    Q_OBJECT

public:
    TProgressBox(QWidget* parent, const TProgressFigures& figures,
                 std::function<bool()> deleteProgress);

private:
    void Show(const TProgressFigures& figures);
    void AskAndDelete();
    void FitScreen();

    std::function<bool()> deleteProgress_;
    TProgressFigures shown_;
    QLabel* totals_;
    QStackedWidget* pages_;
    QTabWidget* tabs_;
    QLabel* nothingYet_;
    TRateChart* chart_;
    QTableWidget* groups_;
    QTableWidget* words_;
    QLabel* noWrongWord_;
    QPushButton* delete_;
    QPushButton* close_;
};

// Shows the box modally over parent until the learner closes it.
void ShowProgressBox(QWidget* parent, const TProgressFigures& figures,
                     std::function<bool()> deleteProgress);

} // namespace gradung
