// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/mistakes.h"

#include <utility>

namespace gradung {

std::string MistakesText(const TAdjectives& list, const std::vector<TMistake>& mistakes) {
    if (mistakes.empty()) {
        return "Keine Fehler in diesem Test.";
    }
    std::string text = "Fehler in diesem Test:";
    for (const TMistake& mistake : mistakes) {
        text += "\n" + list[mistake.question.adjective].Positive + ": " + mistake.rightForms;
    }
    return text;
}

std::vector<TMistake> RepeatOrder(const TChance& chance, std::vector<TMistake> mistakes) {
    for (auto i = static_cast<int32_t>(mistakes.size()) - 1; i > 0; --i) {
        std::swap(mistakes[i], mistakes[chance(i + 1)]);
    }
    return mistakes;
}

} // namespace gradung
