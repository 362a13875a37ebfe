// SPDX-License-Identifier: GPL-3.0-or-later
// The form builders, one per rule category. Each empties the five answer fields, then writes
// them: the expected comparative, the expected superlative stem (without "am" or an article),
// the second accepted comparative and superlative stem (copies where only one form is right)
// and the explanation.
#pragma once

#include "list/adjectives.h"

#include <cstdint>
#include <string>

namespace gradung {

void BuildRegular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation);
void BuildEndingE(std::string positive, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation);
void BuildEndingEl(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation);
void BuildEndingEr(std::string positive, std::string& sComparative, std::string& sSuperlative,
                   std::string& sComparative2, std::string& sSuperlative2,
                   std::string& sExplanation);
void BuildEst(std::string positive, int32_t endingKind, const std::string& ending,
              std::string& sComparative, std::string& sSuperlative, std::string& sComparative2,
              std::string& sSuperlative2, std::string& sExplanation);
void BuildUmlaut(std::string positive, const std::string& code, std::string& sComparative,
                 std::string& sSuperlative, std::string& sComparative2, std::string& sSuperlative2,
                 std::string& sExplanation);
void BuildIrregular(std::string positive, std::string& sComparative, std::string& sSuperlative,
                    std::string& sComparative2, std::string& sSuperlative2,
                    std::string& sExplanation);
void BuildNotComparable(std::string& sComparative, std::string& sSuperlative,
                        std::string& sComparative2, std::string& sSuperlative2,
                        std::string& sExplanation);

// The builder of category (anything outside Regular to Irregular counts as NotComparable) for
// entry: with its positive, the ending kind and ending from FitsCategory for Est and the class
// code for Umlaut.
void BuildForCategory(int32_t category, const TAdjective& entry, int32_t endingKind,
                      const std::string& ending, std::string& sComparative,
                      std::string& sSuperlative, std::string& sComparative2,
                      std::string& sSuperlative2, std::string& sExplanation);

} // namespace gradung
