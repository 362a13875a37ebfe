// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_history.h"

#include "quiz/answer.h"
#include "rules/classify.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gradung::bench {

namespace {

// How often the learner misses a question of each category on the first day, in percent.
constexpr std::array<int32_t, Category::Count> FirstMisses{12, 30, 35, 30, 50, 40, 25, 30};

} // namespace

const TAdjectives& ShippedList() {
    static const TAdjectives list = [] {
        TAdjectives read;
        ReadAdjectives(read, GRADUNG_SHIPPED_LIST);
        return read;
    }();
    return list;
}

std::vector<TAnswer> SimulatedTest(const TAdjectives& list, int32_t questions,
                                   int32_t dayOfPractice, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> entryDraw(0, list.size() - 1);
    std::uniform_int_distribution<int32_t> percent(0, 99);
    std::vector<TAnswer> answers;
    while (static_cast<int32_t>(answers.size()) < questions) {
        TAnswer answer;
        answer.entry = list[entryDraw(random)];
        const std::optional<int32_t> category =
            FittingCategory(answer.entry, false, answer.endingKind, answer.ending);
        if (!category) {
            continue;
        }
        answer.category = *category;
        answer.withArticle = percent(random) < 30;
        answer.agreement.gender = percent(random) % Gender::Count;
        answer.agreement.plural = percent(random) < 25;
        std::string comparative, superlative, comparative2, superlative2, explanation;
        AcceptedAnswer(answer.entry, answer.category, answer.endingKind, answer.ending,
                       answer.withArticle, answer.agreement, comparative, superlative, comparative2,
                       superlative2, explanation);
        // Each day of practice takes a tenth of the first day's misses off, down to a tenth.
        const int32_t misses = FirstMisses[static_cast<std::size_t>(answer.category)] *
                               std::max(10 - dayOfPractice, 1) / 10;
        answer.comparativeWrong = percent(random) < misses;
        answer.superlativeWrong = percent(random) < misses / 2;
        answer.typedComparative =
            answer.comparativeWrong ? answer.entry.Positive + "er" : comparative;
        answer.typedSuperlative =
            answer.superlativeWrong ? "am " + answer.entry.Positive + "sten" : superlative;
        answers.push_back(std::move(answer));
    }
    return answers;
}

void RecordSimulatedDays(TProgressStore& store, TMoment& clock, const std::string& lastDay,
                         int32_t days, int32_t testsPerDay, int32_t questions,
                         std::mt19937& random) {
    for (int32_t day = 0; day < days; ++day) {
        const int64_t number = DayNumber(lastDay) - (days - 1 - day);
        for (int32_t test = 0; test < testsPerDay; ++test) {
            clock.day = DayText(number);
            clock.seconds = number * 86400 + 18 * 3600 + test * 20 * 60;
            store.BeginTest(TStoredSettings{.questions = questions});
            int32_t correct = 0;
            for (const TAnswer& answer : SimulatedTest(ShippedList(), questions, day, random)) {
                clock.seconds += 20;
                store.RecordAnswer(answer);
                correct += answer.Right() ? 1 : 0;
            }
            store.EndTest(questions, correct);
        }
    }
}

} // namespace gradung::bench
