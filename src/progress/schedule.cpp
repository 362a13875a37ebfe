// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/schedule.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace gradung {

namespace {

struct TWordState {
    TDueWord word;
    int64_t dueNumber = 0;
};

} // namespace

int32_t BoxInterval(int32_t box) {
    return box <= FirstBox ? 0 : 1 << (std::min(box, LastBox) - 2);
}

TSchedule ScheduleWeaknesses(const std::vector<TRecordedAnswer>& history,
                             const std::vector<std::string>& groupsWeakestFirst,
                             const TAdjectives& list, const std::string& today) {
    std::set<std::pair<std::string, std::string>> inList;
    for (const TAdjective& entry : list) {
        inList.emplace(entry.Positive, entry.Code);
    }
    std::map<std::pair<std::string, std::string>, TWordState> words;
    for (const TRecordedAnswer& answer : history) {
        const auto key = std::make_pair(answer.entry.Positive, answer.entry.Code);
        if (!inList.contains(key)) {
            continue;
        }
        auto found = words.find(key);
        if (answer.right) {
            // Right answers before the first wrong one leave the word out of the boxes.
            if (found != words.end()) {
                TWordState& state = found->second;
                state.word.box = std::min(state.word.box + 1, LastBox);
                state.dueNumber = DayNumber(answer.day) + BoxInterval(state.word.box);
            }
            continue;
        }
        TWordState& state = words[key];
        state.word.entry = answer.entry;
        state.word.group = answer.group;
        state.word.box = FirstBox;
        state.word.lastWrong = answer.day;
        state.word.formsAsked = answer.formsAsked;
        state.word.withArticle = answer.withArticle;
        state.word.agreement = answer.agreement;
        state.dueNumber = DayNumber(answer.day);
    }

    const auto rank = [&](const std::string& group) {
        return std::find(groupsWeakestFirst.begin(), groupsWeakestFirst.end(), group) -
               groupsWeakestFirst.begin();
    };
    const int64_t todayNumber = DayNumber(today);
    std::vector<TWordState> due;
    TSchedule schedule;
    std::optional<int64_t> next;
    for (auto& [key, state] : words) {
        if (state.dueNumber <= todayNumber) {
            state.word.due = DayText(state.dueNumber);
            state.word.reason =
                "Zuletzt am " + GermanDate(state.word.lastWrong, today) + " falsch beantwortet.";
            due.push_back(std::move(state));
        } else if (!next || state.dueNumber < *next) {
            next = state.dueNumber;
        }
    }
    std::stable_sort(due.begin(), due.end(), [&](const TWordState& a, const TWordState& b) {
        const auto left = std::make_tuple(rank(a.word.group), a.word.box, a.dueNumber);
        const auto right = std::make_tuple(rank(b.word.group), b.word.box, b.dueNumber);
        return left < right;
    });
    for (TWordState& state : due) {
        schedule.due.push_back(std::move(state.word));
    }
    if (schedule.due.empty() && next) {
        schedule.nextDue = DayText(*next);
    }
    return schedule;
}

std::string NothingDueText(const TSchedule& schedule, const std::string& today) {
    if (!schedule.nextDue) {
        return "Es gibt nichts zu üben: Kein Wort dieser Wortliste wurde bisher falsch "
               "beantwortet.";
    }
    const int64_t days = DayNumber(*schedule.nextDue) - DayNumber(today);
    return "Heute ist kein Wort zum Üben fällig. Das nächste ist " +
           std::string(days == 1 ? "morgen" : "am " + GermanDate(*schedule.nextDue, today)) +
           " fällig.";
}

TSchedule ScheduleWeaknesses(TProgressStore& store, const TAdjectives& list,
                             const std::string& today) {
    std::vector<std::string> groups;
    for (const TGroupFigure& group : store.Figures().groups) {
        groups.push_back(group.group);
    }
    return ScheduleWeaknesses(store.WeakWordsHistory(), groups, list, today);
}

} // namespace gradung
