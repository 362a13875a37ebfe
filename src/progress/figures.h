// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a learner's progress, as the Lernstand window shows them: the success rate of
// each day practised with its moving average, each rule group, the words answered wrongly most
// often, and the totals. The store computes them; the window only draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gradung {

// One day on which answers were given, in the learner's local time.
struct TDayFigure {
    std::string day; // "2027-01-04"
    int32_t answers = 0;
    int32_t right = 0;
    double rate = 0.0;          // right / answers × 100
    double movingAverage = 0.0; // of the rates of the seven calendar days up to this one,
                                // weighted by their answers (days without answers count not)
};

// One rule group, named as the rules box heads its paragraph ("Superlativ mit -est", "Umlaut").
struct TGroupFigure {
    std::string group;
    int32_t answers = 0;
    int32_t right = 0;
    int32_t rate = 0; // in whole percent, as the score rounds it
};

// A word of the list answered wrongly.
struct TWordFigure {
    std::string word;
    int32_t wrong = 0;     // how often
    std::string lastWrong; // the day of the last wrong answer, "2027-01-04"
};

struct TProgressFigures {
    std::vector<TDayFigure> days; // oldest first
    std::vector<TGroupFigure>
        groups;                     // the weakest first (lowest rate; more answers first at a tie)
    std::vector<TWordFigure> words; // the most often wrong first, at most 20
    int32_t answers = 0;
    int32_t tests = 0;
    int32_t daysPractised = 0;

    bool Empty() const { return answers == 0; }
};

} // namespace gradung
