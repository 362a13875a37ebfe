// SPDX-License-Identifier: GPL-3.0-or-later
// The mistakes of a test: the questions answered wrongly, their list at the end of the test, and
// the order in which "Fehler wiederholen" asks them again.
#pragma once

#include "list/adjectives.h"
#include "quiz/answer.h"
#include "quiz/chance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gradung {

// A question answered wrongly, and its right forms.
struct TMistake {
    TQuestion question;
    std::string rightForms;
};

// The list of a test's mistakes, a line each ("gut: besser, am besten"), or that there were none.
std::string MistakesText(const TAdjectives& list, const std::vector<TMistake>& mistakes);

// The questions of a repeat: each mistake once, in random order.
std::vector<TMistake> RepeatOrder(const TChance& chance, std::vector<TMistake> mistakes);

} // namespace gradung
