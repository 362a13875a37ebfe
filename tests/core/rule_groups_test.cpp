// SPDX-License-Identifier: GPL-3.0-or-later
// The rule groups of the progress figures are named as the rules box heads its paragraphs, so
// that a learner finds the paragraph of a weak group by its name.
#include "rules/overview.h"
#include "rules/rule_groups.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace gradung {
namespace {

TEST(RuleGroupTest, EveryGroupHeadsAParagraphOfTheRulesBox) {
    // A heading is the first line of a paragraph: the first of the text or one after an empty line.
    std::set<std::string> headings;
    std::istringstream text(RulesAtAGlance());
    bool paragraphStarts = true;
    for (std::string line; std::getline(text, line);) {
        if (paragraphStarts) {
            headings.insert(line);
        }
        paragraphStarts = line.empty();
    }
    for (const std::string_view group : RuleGroupNames) {
        EXPECT_TRUE(headings.contains(std::string(group))) << group;
    }
}

} // namespace
} // namespace gradung
