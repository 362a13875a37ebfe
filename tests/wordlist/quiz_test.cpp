// SPDX-License-Identifier: GPL-3.0-or-later
// Whole tests through the window on the shipped word list with the default settings (20
// questions, both forms, no article, all adjectives): typing the standard forms of the golden table
// is always right, and a few tests reach every rule category.
#include "rules/classify.h"
#include "shipped_list.h"
#include "support.h"

#include <QLineEdit>
#include <iostream>
#include <map>
#include <set>

namespace gradung::test {
namespace {

// Plays five whole tests of twenty questions in the window, which is fed the raw lines of the
// shipped list. The positive shown in edPos is the key that ties each question to its entry from
// the program's loader, which gives the category, and to its golden row, which gives the answer to
// type. Each answer must be judged right, and the categories counted on the way must cover all of
// them by the end.
class ShippedListQuiz : public WindowTest {};

TEST_F(ShippedListQuiz, FewWholeTestsReachEveryRuleCategoryAndTakeTheGoldenForms) {
    std::vector<std::string> lines = wordlist::Split(wordlist::ReadFile(wordlist::kWordList), "\n");
    lines.pop_back(); // after the final line end
    Start(lines);
    std::map<std::string, TAdjective> entries;
    for (const TAdjective& entry : wordlist::LoadShippedList()) {
        entries.emplace(entry.Positive, entry);
    }
    const std::map<std::string, wordlist::TGoldenRow> golden = wordlist::LoadGolden();

    constexpr int kTests = 5;
    constexpr int kQuestions = 20;
    std::map<int32_t, int32_t> categories;
    for (int test = 1; test <= kTests; ++test) {
        // Seeds 1 to 5 come from the test number, so each run of the program uses the same ones.
        window->Reseed(static_cast<uint64_t>(test));
        Choose("mFileNew");
        for (int question = 1; question <= kQuestions; ++question) {
            SCOPED_TRACE("test " + std::to_string(test) + ", question " + std::to_string(question));
            Ask();
            const std::string positive = Edit("edPos")->text().toStdString();
            // ASSERT, not EXPECT: the at() calls below would throw for an unknown positive.
            ASSERT_EQ(entries.count(positive), 1U) << positive;
            ASSERT_EQ(golden.count(positive), 1U) << positive;
            ++categories[wordlist::Accepted(entries.at(positive)).category.value()];

            const wordlist::TGoldenRow& row = golden.at(positive);
            const std::string& stem = row.superlativeStems.standard.front();
            const QString comparative = QString::fromStdString(row.comparatives.standard.front());
            // The table's stem "schnellst" is typed as "am schnellsten"; an empty stem must stay
            // an empty answer and not become "am en".
            const QString superlative =
                stem.empty() ? QString() : QString::fromStdString("am " + stem + "en");
            if (question == kQuestions) {
                // The last answer of a test has to bring up a message box, so it is given from
                // inside CloseBox.
                EXPECT_TRUE(
                    CloseBox(QMessageBox::Ok, [&] { Answer(comparative, superlative); }).shown);
            } else {
                Answer(comparative, superlative);
            }
            EXPECT_EQ(Edit("edEval")->text(), QStringLiteral("Richtig!")) << positive;
        }
    }

    std::cout << "[ word list ] rule categories of " << kTests * kQuestions << " questions:";
    for (const auto& [category, count] : categories) {
        std::cout << ' ' << category << ": " << count;
    }
    std::cout << '\n';
    for (int32_t category = 0; category < Category::Count; ++category) {
        // operator[] yields 0 for a category that never came up, so it fails here instead of being
        // passed over.
        EXPECT_GT(categories[category], 0) << "rule category " << category << " never asked";
    }
}

} // namespace
} // namespace gradung::test
