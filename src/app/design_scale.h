// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling from the design: the layout is drawn at 120 pixels per inch, and every length, font
// height and grid size of a window built from it is scaled to Qt's device-independent pixels.
#pragma once

class QWidget;

namespace gradung {

// The layout is drawn at 120 pixels per inch; Qt works in device-independent pixels of 96 per
// inch and maps those to the screen itself.
inline constexpr int kDesignDpi = 120;
inline constexpr int kLogicalDpi = 96;

// A design length in device-independent pixels, rounded half away from zero.
int ScaleFromDesign(int designPixels);

// Point size of a font whose height the layout gives in design pixels (negative: without internal
// leading), so -18 gives 10.8 pt.
double PointSizeFromDesign(int fontHeight);

// Scales a window built from its layout: its client size (properties "clientWidth" and
// "clientHeight" below the menu bar), the geometry of every control in its central widget, every
// font whose height a "fontHeight" property gives, and the column widths ("columnWidths") and row
// height of grids. PlaceOnScreen then places it.
void ScaleFromDesign(QWidget* window);

} // namespace gradung
