// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: those of its boxes (the file box's "Suchen in:", "Die Datei konnte
// nicht gefunden werden."), its context menus and the key names of the shortcuts ("Strg+O").
#pragma once

namespace gradung {

// Gives the application Qt's German translations: those built into the program where it has them
// (the Windows program, whose Qt is linked in), else those installed with Qt. Where there are
// none, Qt speaks English. Call once the application object exists.
void UseGermanQtTexts();

} // namespace gradung
