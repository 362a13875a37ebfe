// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/builders.h"

#include "rules/classify.h"

namespace gradung {

void BuildForCategory(int32_t category, const TAdjective& entry, int32_t endingKind,
                      const std::string& ending, std::string& sComparative,
                      std::string& sSuperlative, std::string& sComparative2,
                      std::string& sSuperlative2, std::string& sExplanation) {
    using FromPositive =
        void (*)(std::string, std::string&, std::string&, std::string&, std::string&, std::string&);
    FromPositive builder = nullptr;
    switch (category) {
    case Category::Regular:
        builder = BuildRegular;
        break;
    case Category::EndingE:
        builder = BuildEndingE;
        break;
    case Category::EndingEl:
        builder = BuildEndingEl;
        break;
    case Category::EndingEr:
        builder = BuildEndingEr;
        break;
    case Category::Est:
        BuildEst(entry.Positive, endingKind, ending, sComparative, sSuperlative, sComparative2,
                 sSuperlative2, sExplanation);
        return;
    case Category::Umlaut:
        BuildUmlaut(entry.Positive, entry.Code, sComparative, sSuperlative, sComparative2,
                    sSuperlative2, sExplanation);
        return;
    case Category::Irregular:
        builder = BuildIrregular;
        break;
    default:
        BuildNotComparable(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
        return;
    }
    builder(entry.Positive, sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
}

} // namespace gradung
