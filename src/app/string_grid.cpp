// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_grid.h"

#include <QHeaderView>

namespace gradung {

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // Otherwise the least size comes from the font, which measures it while the layout may
        // still change the face.
        header->setMinimumSectionSize(1);
    }
}

void TStringGrid::SetColumn(int column, const QStringList& texts) {
    for (int row = 0; row < rowCount(); ++row)
        setItem(row, column, new QTableWidgetItem(texts.value(row)));
}

} // namespace gradung
