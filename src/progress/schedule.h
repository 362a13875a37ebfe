// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of "Schwächen üben": a word answered wrongly goes into box 1, where it is due at
// once; each right answer moves it up a box, due 1, 2, 4, 8 and then every 16 days after it. The
// words due are asked as they were missed, those of the weakest rule groups first.
#pragma once

#include "list/adjectives.h"
#include "progress/store.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gradung {

inline constexpr int32_t FirstBox = 1;
inline constexpr int32_t LastBox = 6;

// The days after its last answer at which a word in box is due: 0, 1, 2, 4, 8, 16.
int32_t BoxInterval(int32_t box);

// A word due, with the question it was last missed in.
struct TDueWord {
    TAdjective entry;
    std::size_t index = 0; // of entry in the list in use
    std::string group;
    int32_t box = FirstBox;
    std::string due;       // the day it fell due
    std::string lastWrong; // the day of its last wrong answer
    int32_t formsAsked = static_cast<int32_t>(FormsAsked::Both);
    bool withArticle = false;
    TAgreement agreement;
    std::string reason; // "Zuletzt am 2. Januar falsch beantwortet."
};

struct TSchedule {
    std::vector<TDueWord> due;          // in the order to ask them
    std::optional<std::string> nextDue; // where nothing is due: the day the next word is
};

// The weak words of history (answers oldest first), as the store keeps them: each word with a
// wrong answer, with the answers after its last one.
std::vector<TWeakWord> WeakWords(const std::vector<TRecordedAnswer>& history);

// The words of list due on today, of words (the weak words) and groupsWeakestFirst (the rule
// groups in the order to practise them; a group not named comes last). A word is in box 1 after
// its last wrong answer and a box higher after each right one since, due the box's interval after
// the last. Only a word that list holds with the same code is asked; within a group, the lower
// box and the longer due come first.
TSchedule ScheduleWeaknesses(const std::vector<TWeakWord>& words,
                             const std::vector<std::string>& groupsWeakestFirst,
                             const TAdjectives& list, const std::string& today);

// What the learner is told where schedule holds nothing due: that nothing is, and when the next
// word is due, or that no word has been answered wrongly yet.
std::string NothingDueText(const TSchedule& schedule, const std::string& today);

// The schedule of the answers in store, its groups ordered by its figures.
TSchedule ScheduleWeaknesses(TProgressStore& store, const TAdjectives& list,
                             const std::string& today);

} // namespace gradung
