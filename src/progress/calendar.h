// SPDX-License-Identifier: GPL-3.0-or-later
// The moments and days of a learner's progress. Days are the learner's local calendar days, held
// as "2027-01-04", so that "due after two days" and the chart's days are the days the learner
// lives, whatever the time zone; the clock is passed in, so that tests use fixed dates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gradung {

struct TMoment {
    int64_t seconds = 0; // since 1970-01-01 00:00 UTC
    std::string day;     // the local calendar day, "2027-01-04"
};

using TClock = std::function<TMoment()>;

// The system's clock, with the day in local time.
TMoment SystemNow();

// The day "2027-01-04" as a count of days since 1970-01-01, and back.
int64_t DayNumber(const std::string& day);
std::string DayText(int64_t number);

// day as a sentence names it: "2. Januar", with the year where it is not the year of today
// ("30. Dezember 2026").
std::string GermanDate(const std::string& day, const std::string& today);

} // namespace gradung
