// SPDX-License-Identifier: GPL-3.0-or-later
// The rules at a glance: the text of the box "Hilfe › Regeln", built from the rules themselves.
#pragma once

#include <string>

namespace gradung {

// The rules of comparison at a glance, in German, as the help box shows them: a paragraph for each
// rule, its heading on a line of its own and then the rule with an example, the paragraphs
// separated by an empty line. The endings and words it lists come from the rules' own tables and
// the examples from the builders, so that the text says what the program does.
std::string RulesAtAGlance();

} // namespace gradung
