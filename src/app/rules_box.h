// SPDX-License-Identifier: GPL-3.0-or-later
// The box "Hilfe › Regeln": the rules of comparison at a glance, each with an example, to read
// before practising rather than only after a wrong answer.
#pragma once

namespace gradung {

// Shows the rules in a modal box over the active window: their text, read-only, in a pane that
// scrolls where the screen is too small for it, and a button "Schließen". The pane has the
// keyboard, so that the arrow and page keys scroll it and the screen reader reads it; Return and
// Escape close the box.
void ShowRulesBox();

} // namespace gradung
