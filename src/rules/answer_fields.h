// SPDX-License-Identifier: GPL-3.0-or-later
// What every builder does first: it starts from five empty answer fields and never reads what
// they held before.
#pragma once

#include <string>

namespace gradung {

inline void ClearAnswerFields(std::string& sComparative, std::string& sSuperlative,
                              std::string& sComparative2, std::string& sSuperlative2,
                              std::string& sExplanation) {
    sComparative.clear();
    sSuperlative.clear();
    sComparative2.clear();
    sSuperlative2.clear();
    sExplanation.clear();
}

} // namespace gradung
