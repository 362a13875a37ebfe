// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_groups.h"

#include "rules/classify.h"

namespace gradung {

std::string_view RuleGroup(int32_t category, const std::string& code) {
    if (!code.empty() && code[0] == 'n') {
        return RuleGroupName::Colloquial;
    }
    // In the order of Category's values.
    constexpr std::array<std::string_view, Category::Count> ByCategory{
        RuleGroupName::Regular,   RuleGroupName::EndingE,      RuleGroupName::EndingEl,
        RuleGroupName::EndingEr,  RuleGroupName::Est,          RuleGroupName::Umlaut,
        RuleGroupName::Irregular, RuleGroupName::NotComparable};
    return category >= 0 && category < Category::Count
               ? ByCategory[static_cast<std::size_t>(category)]
               : RuleGroupName::Regular;
}

} // namespace gradung
