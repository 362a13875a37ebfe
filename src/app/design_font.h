// SPDX-License-Identifier: GPL-3.0-or-later
// The design font and fitting text: the application takes the window's font, and a label or a
// field whose text the face makes wider than the layout drew it shrinks until it fits.
#pragma once

#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace gradung {

// The window's font height in its layout ("fontHeight"), which the whole application takes.
inline constexpr int kDesignFontHeight = -18;

// Makes the window's font the application's, menus and boxes included: the layout's height and,
// off Windows, Liberation Sans. The label widths were drawn for a face of Arial's metrics, which
// Liberation Sans has; Linux's usual default, DejaVu Sans, is wider. Where Liberation Sans is
// missing, fontconfig gives a face of the same metrics or the default one, and FitToDesignWidth
// keeps the labels clear of their edits. Call before the first window is built: controls lay out
// their text as they are built, some of them in the application's font, so a font they get later is
// one more face to build.
void UseDesignFont();

// Keeps a label within the width the layout gives it, so that it never runs under the edit beside
// it: where its text is more than a pixel wider (a face wider than the design's), the label's font
// shrinks until the text fits. A face of the design's metrics leaves the label as it is. Call
// after ScaleFromDesign, before the label takes the size of its text.
void FitToDesignWidth(QLabel* label);

// Gives a read-only field the font it inherits, or where the widest of texts would not fit in it
// whole (a field scrolls a longer text to its end and hides its start), a font smaller by the
// steps of FitToDesignWidth until it does.
void FitTextsToField(QLineEdit* field, const QStringList& texts);

// Gives widget a fixed-pitch face, in which figures line up: its own where it has one, else the
// first of the usual ones that is there, at its size.
void UseFixedPitch(QWidget* widget);

} // namespace gradung
