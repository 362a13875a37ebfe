// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_font.h"

#include "design_scale.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace gradung {

namespace {

// A face's hinted widths change in steps of a pixel (3/4 point) of its size.
constexpr double kStep = 0.75;

// The largest step down from font's size: to half of it, where a text is no longer read at a
// glance.
double SmallestSize(const QFont& font) {
    return font.pointSizeF() / 2;
}

// The width a line edit draws its text in: its contents as its style gives them (the style option
// as QLineEdit fills it), less its text margins, the margin it keeps on either side of the text
// (2 pixels in Qt 6) and the pixel of its cursor, which it keeps in view.
int TextRoom(const QLineEdit* field) {
    constexpr int kSideMargin = 2;
    constexpr int kCursorWidth = 1;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kSideMargin - kCursorWidth;
}

} // namespace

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
    const int widthLimit = label->width() + kRounding;
    const QSize before = label->sizeHint();
    QFont font = label->font();
    const double smallest = SmallestSize(font);
    while (label->sizeHint().width() > widthLimit && font.pointSizeF() - kStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        label->setFont(font);
    }
    // The smaller text stays level with its edit's.
    label->move(label->x(), label->y() + (before.height() - label->sizeHint().height()) / 2);
}

void FitTextsToField(QLineEdit* field, const QStringList& texts) {
    field->setFont(QFont()); // nothing of its own: the font it inherits
    QFont font = field->font();
    const int room = TextRoom(field);
    const auto widest = [&] {
        const QFontMetrics metrics(font, field);
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    const double smallest = SmallestSize(font);
    while (widest() > room && font.pointSizeF() - kStep >= smallest)
        font.setPointSizeF(font.pointSizeF() - kStep);
    if (font != field->font())
        field->setFont(font);
}

void UseFixedPitch(QWidget* widget) {
    QFont font = widget->font();
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    widget->setFont(font);
}

} // namespace gradung
