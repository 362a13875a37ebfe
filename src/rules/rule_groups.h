// SPDX-License-Identifier: GPL-3.0-or-later
// The rule groups by which a learner's progress is told: each named as the rules box heads its
// paragraph, so that the figures point to the paragraph to read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gradung {

namespace RuleGroupName {
inline constexpr std::string_view Regular = "Regelmäßige Gradung";
inline constexpr std::string_view EndingE = "Adjektive auf -e";
inline constexpr std::string_view EndingEl = "Adjektive auf -el";
inline constexpr std::string_view EndingEr = "Adjektive auf -er";
inline constexpr std::string_view Est = "Superlativ mit -est";
inline constexpr std::string_view Umlaut = "Umlaut";
inline constexpr std::string_view Irregular = "Unregelmäßige Adjektive";
inline constexpr std::string_view NotComparable = "Nicht steigerbare Adjektive";
inline constexpr std::string_view Colloquial = "Umgangssprache";
} // namespace RuleGroupName

// Every group, in the order of the rules box.
inline constexpr std::array<std::string_view, 9> RuleGroupNames{
    RuleGroupName::Regular,   RuleGroupName::EndingE,       RuleGroupName::EndingEl,
    RuleGroupName::EndingEr,  RuleGroupName::Est,           RuleGroupName::Umlaut,
    RuleGroupName::Irregular, RuleGroupName::NotComparable, RuleGroupName::Colloquial};

// The group of a question of category (one of Category's values) about an entry with code: the
// category's rule, except that a word comparable in colloquial speech only ("n…") belongs to the
// rule of what is accepted for it. An unknown category gives the regular group.
std::string_view RuleGroup(int32_t category, const std::string& code);

} // namespace gradung
