// SPDX-License-Identifier: GPL-3.0-or-later
// A learner made up for the progress store: tests of the shipped word list answered by someone who
// misses some rules more than others and gets better day by day. What the fill helper writes for
// a look at a week of use, and what the benchmarks fill their large store with.
#pragma once

#include "list/adjectives.h"
#include "progress/store.h"

#include <cstdint>
#include <random>
#include <vector>

namespace gradung::bench {

// The shipped word list.
const TAdjectives& ShippedList();

// The answers of one test of questions questions, on the learner's dayOfPractice (0 the first),
// drawn from list.
std::vector<TAnswer> SimulatedTest(const TAdjectives& list, int32_t questions,
                                   int32_t dayOfPractice, std::mt19937& random);

// Records into store, test by test and answer by answer as the program does, testsPerDay tests of
// questions questions on each of days days ending on lastDay ("2027-01-07"), the tests at 18:00,
// 18:20, … of each day (in UTC).
void RecordSimulatedDays(TProgressStore& store, TMoment& clock, const std::string& lastDay,
                         int32_t days, int32_t testsPerDay, int32_t questions,
                         std::mt19937& random);

} // namespace gradung::bench
