// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/calendar.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace gradung {

namespace {

constexpr std::array<std::string_view, 12> MonthNames{
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

struct TDate {
    int32_t year = 1970;
    int32_t month = 1;
    int32_t day = 1;
};

TDate ParseDay(const std::string& day) {
    TDate date;
    if (std::sscanf(day.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day) != 3) {
        return TDate{};
    }
    return date;
}

} // namespace

TMoment SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return TMoment{static_cast<int64_t>(now), day};
}

int64_t DayNumber(const std::string& day) {
    const TDate date = ParseDay(day);
    const std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                          std::chrono::month(static_cast<unsigned>(date.month)),
                                          std::chrono::day(static_cast<unsigned>(date.day))};
    return std::chrono::sys_days(ymd).time_since_epoch().count();
}

std::string DayText(int64_t number) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(number))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string GermanDate(const std::string& day, const std::string& today) {
    const TDate date = ParseDay(day);
    std::string text = std::to_string(date.day) + ". " +
                       std::string(MonthNames[static_cast<std::size_t>((date.month + 11) % 12)]);
    if (date.year != ParseDay(today).year) {
        text += " " + std::to_string(date.year);
    }
    return text;
}

} // namespace gradung
