// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a progress store with a made-up week of practice, to see what a learner sees after it:
//   gradung_fill_progress FOLDER [DAYS [TESTS_PER_DAY [QUESTIONS]]]
// writes DAYS days (7) of TESTS_PER_DAY tests (3) of QUESTIONS questions (20), ending today,
// into FOLDER/lernstand.sqlite (for the program: ~/.local/share/gradung), and prints the figures.
#include "progress/schedule.h"
#include "progress_history.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace gradung;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [DAYS [TESTS_PER_DAY [QUESTIONS]]]\n", argv[0]);
        return 2;
    }
    const int32_t days = argc > 2 ? std::stoi(argv[2]) : 7;
    const int32_t tests = argc > 3 ? std::stoi(argv[3]) : 3;
    const int32_t questions = argc > 4 ? std::stoi(argv[4]) : 20;
    TMoment clock = SystemNow();
    const std::string today = clock.day;
    TProgressStore store(argv[1], [&clock] { return clock; });
    std::mt19937 random(20270104);
    bench::RecordSimulatedDays(store, clock, today, days, tests, questions, random);
    const std::string notice = store.TakeNotice();
    if (!notice.empty()) {
        std::fprintf(stderr, "%s\n", notice.c_str());
    }

    const TProgressFigures figures = store.Figures();
    std::printf("%d answers in %d tests on %d days\n", figures.answers, figures.tests,
                figures.daysPractised);
    for (const TDayFigure& day : figures.days) {
        std::printf("  %s  %3d answers  %5.1f %%  7-day average %5.1f %%\n", day.day.c_str(),
                    day.answers, day.rate, day.movingAverage);
    }
    for (const TGroupFigure& group : figures.groups) {
        std::printf("  %-28s %4d answers  %4d right  %3d %%\n", group.group.c_str(), group.answers,
                    group.right, group.rate);
    }
    for (const TWordFigure& word : figures.words) {
        std::printf("  %-16s %2d× wrong, last %s\n", word.word.c_str(), word.wrong,
                    word.lastWrong.c_str());
    }
    const TSchedule schedule = ScheduleWeaknesses(store, bench::ShippedList(), today);
    std::printf("%zu words due today for \"Schwächen üben\"\n", schedule.due.size());
    return 0;
}
