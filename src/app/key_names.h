// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the keys in the menu's shortcuts as a German keyboard labels them: "Strg+O".
#pragma once

namespace gradung {

// Gives the application the German key names; Qt's own are English ("Ctrl+O"). Call once the
// application object exists.
void UseGermanKeyNames();

} // namespace gradung
