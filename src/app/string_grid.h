// SPDX-License-Identifier: GPL-3.0-or-later
// The grid kind of the layout: rows and columns of text, without fixed (header) rows or columns.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace gradung {

// A table without headers whose rows and columns take the sizes the layout gives them. The
// headers are hidden from the start: a visible header measures its text in a bold face of its
// own whenever the grid's columns or font change, even while the layout is still being loaded.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // Writes texts into column from the first row on and empties its other cells.
    void SetColumn(int column, const QStringList& texts);
};

} // namespace gradung
