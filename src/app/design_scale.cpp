// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_scale.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>

namespace gradung {

int ScaleFromDesign(int designPixels) {
    return static_cast<int>(std::lround(designPixels * double(kLogicalDpi) / kDesignDpi));
}

double PointSizeFromDesign(int fontHeight) {
    return std::abs(fontHeight) * 72.0 / kDesignDpi;
}

namespace {

QRect ScaleRect(const QRect& r) {
    return QRect(ScaleFromDesign(r.x()), ScaleFromDesign(r.y()), ScaleFromDesign(r.width()),
                 ScaleFromDesign(r.height()));
}

void ScaleFont(QWidget* w) {
    const QVariant height = w->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = w->font();
    font.setPointSizeF(PointSizeFromDesign(height.toInt()));
    w->setFont(font);
}

void ScaleGrid(QTableWidget* grid) {
    QHeaderView* rows = grid->verticalHeader();
    rows->setDefaultSectionSize(ScaleFromDesign(rows->defaultSectionSize()));
    const QStringList widths = grid->property("columnWidths").toStringList();
    for (int col = 0; col < widths.size() && col < grid->columnCount(); ++col)
        grid->setColumnWidth(col, ScaleFromDesign(widths[col].toInt()));
}

} // namespace

void ScaleFromDesign(QWidget* window) {
    ScaleFont(window);
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main ? main->centralWidget() : window;
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(ScaleRect(control->geometry()));
        ScaleFont(control);
        if (auto* grid = qobject_cast<QTableWidget*>(control))
            ScaleGrid(grid);
    }

    const QVariant clientWidth = window->property("clientWidth");
    const QVariant clientHeight = window->property("clientHeight");
    if (clientWidth.isValid() && clientHeight.isValid()) {
        // The menu bar's height depends on its font and style, so the window grows by it.
        const int menuHeight =
            main && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
        window->resize(ScaleFromDesign(clientWidth.toInt()),
                       menuHeight + ScaleFromDesign(clientHeight.toInt()));
    } else {
        window->resize(ScaleFromDesign(window->width()), ScaleFromDesign(window->height()));
    }
}

} // namespace gradung
