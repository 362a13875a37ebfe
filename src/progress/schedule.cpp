// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/schedule.h"

#include <algorithm>
#include <map>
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

std::vector<TWeakWord> WeakWords(const std::vector<TRecordedAnswer>& history) {
    std::map<std::pair<std::string, std::string>, std::size_t> index;
    std::vector<TWeakWord> words;
    for (const TRecordedAnswer& answer : history) {
        const auto key = std::make_pair(answer.entry.Positive, answer.entry.Code);
        const auto found = index.find(key);
        if (answer.right) {
            // Right answers before the first wrong one leave the word out of the boxes.
            if (found != index.end()) {
                ++words[found->second].rightSince;
                words[found->second].lastDay = answer.day;
            }
        } else if (found != index.end()) {
            words[found->second] = TWeakWord{answer, 0, answer.day};
        } else {
            index.emplace(key, words.size());
            words.push_back(TWeakWord{answer, 0, answer.day});
        }
    }
    return words;
}

TSchedule ScheduleWeaknesses(const std::vector<TWeakWord>& words,
                             const std::vector<std::string>& groupsWeakestFirst,
                             const TAdjectives& list, const std::string& today) {
    std::map<std::pair<std::string, std::string>, std::size_t> inList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        inList.emplace(std::make_pair(list[i].Positive, list[i].Code), i);
    }
    const auto rank = [&](const std::string& group) {
        return std::find(groupsWeakestFirst.begin(), groupsWeakestFirst.end(), group) -
               groupsWeakestFirst.begin();
    };
    const int64_t todayNumber = DayNumber(today);
    std::vector<TWordState> due;
    TSchedule schedule;
    std::optional<int64_t> next;
    for (const TWeakWord& weak : words) {
        const TRecordedAnswer& missed = weak.lastWrong;
        const auto found = inList.find(std::make_pair(missed.entry.Positive, missed.entry.Code));
        if (found == inList.end()) {
            continue;
        }
        TWordState state;
        state.word.entry = missed.entry;
        state.word.index = found->second;
        state.word.group = missed.group;
        state.word.box = std::min(FirstBox + weak.rightSince, LastBox);
        state.word.lastWrong = missed.day;
        state.word.formsAsked = missed.formsAsked;
        state.word.withArticle = missed.withArticle;
        state.word.agreement = missed.agreement;
        state.dueNumber = DayNumber(weak.lastDay) + BoxInterval(state.word.box);
        if (state.dueNumber <= todayNumber) {
            state.word.due = DayText(state.dueNumber);
            state.word.reason =
                "Zuletzt am " + GermanDate(state.word.lastWrong, today) + " falsch beantwortet.";
            due.push_back(std::move(state));
        } else if (!next || state.dueNumber < *next) {
            next = state.dueNumber;
        }
    }
    std::sort(due.begin(), due.end(), [&](const TWordState& a, const TWordState& b) {
        const auto order = [&rank](const TWordState& state) {
            return std::make_tuple(rank(state.word.group), state.word.box, state.dueNumber,
                                   state.word.entry.Positive);
        };
        return order(a) < order(b);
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
    for (const TGroupFigure& group : store.GroupFigures()) {
        groups.push_back(group.group);
    }
    return ScheduleWeaknesses(store.WeakWords(), groups, list, today);
}

} // namespace gradung
