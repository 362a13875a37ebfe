#include "design_font.h"

#include "design_scale.h"

#include <QApplication>
#include <QLabel>

namespace gradung {

void UseDesignFont() {
    QFont font = QApplication::font();
#ifndef Q_OS_WIN
    font.setFamily(QStringLiteral("Liberation Sans"));
#endif
    font.setPointSizeF(PointSizeFromDesign(kDesignFontHeight));
    QApplication::setFont(font);
}

void FitToDesignWidth(QLabel* label) {
    // The layout's widths are whole pixels of the design's face.
    constexpr int kRounding = 1;
    // A face's hinted widths change in steps of a pixel (3/4 point) of its size.
    constexpr double kStep = 0.75;
    const int widthLimit = label->width() + kRounding;
    const QSize before = label->sizeHint();
    QFont font = label->font();
    const double smallest = font.pointSizeF() / 2;
    while (label->sizeHint().width() > widthLimit && font.pointSizeF() - kStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
    // The smaller text stays level with its edit's.
    label->move(label->x(), label->y() + (before.height() - label->sizeHint().height()) / 2);
}

} // namespace gradung
