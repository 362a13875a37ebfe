#include "rules/builders.h"

namespace gradung {

void BuildForRule(int32_t rule, const TAdjective& entry, int32_t endingKind,
                  const std::string& ending, std::string& sComparative, std::string& sSuperlative,
                  std::string& sComparative2, std::string& sSuperlative2,
                  std::string& sExplanation) {
    using FromPositive =
        void (*)(std::string, std::string&, std::string&, std::string&, std::string&, std::string&);
    FromPositive builder = nullptr;
    switch (rule) {
    case 0:
        builder = BuildRegular;
        break;
    case 1:
        builder = BuildEndingE;
        break;
    case 2:
        builder = BuildEndingEl;
        break;
    case 3:
        builder = BuildEndingEr;
        break;
    case 4:
        BuildEst(entry.Positive, endingKind, ending, sComparative, sSuperlative, sComparative2,
                 sSuperlative2, sExplanation);
        return;
    case 5:
        BuildUmlaut(entry.Positive, entry.Code, sComparative, sSuperlative, sComparative2,
                    sSuperlative2, sExplanation);
        return;
    case 6:
        builder = BuildIrregular;
        break;
    default:
        BuildNotComparable(sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
        return;
    }
    builder(entry.Positive, sComparative, sSuperlative, sComparative2, sSuperlative2, sExplanation);
}

} // namespace gradung
