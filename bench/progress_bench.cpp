// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on a file of 100,000 answers: recording one answer as the program does after
// each question (committed and synced), computing the figures of the Lernstand window, and drawing
// a "Schwächen üben" test. Recording reports its median, 99th percentile and worst time, since a
// slow commit is what a learner would feel.
#include "bench_support.h"
#include "progress/schedule.h"
#include "progress_history.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace gradung::bench {
namespace {

constexpr int32_t StoredAnswers = 100000;

// The store of the whole run: 250 days of 20 tests of 20 questions, written in one transaction per
// day (the fill is not what is measured).
struct TLargeStore {
    TScratchDir dir;
    TMoment clock{0, ""};
    std::unique_ptr<TProgressStore> store;

    TLargeStore() {
        clock = SystemNow();
        store = std::make_unique<TProgressStore>(dir.Path(), [this] { return clock; });
        std::mt19937 random(20270104);
        const int64_t today = DayNumber(clock.day);
        const int32_t perDay = 400, days = StoredAnswers / perDay;
        for (int32_t day = 0; day < days; ++day) {
            clock.day = DayText(today - days + day);
            store->BeginTest(TStoredSettings{});
            store->RecordAnswers(SimulatedTest(ShippedList(), perDay, day * 10 / days, random));
            store->EndTest(perDay, perDay / 2);
        }
        clock.day = DayText(today);
    }
};

TLargeStore& Large() {
    static TLargeStore large;
    return large;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_RecordAnswer(benchmark::State& state) {
    TLargeStore& large = Large();
    std::mt19937 random(7);
    const std::vector<TAnswer> answers = SimulatedTest(ShippedList(), 1000, 10, random);
    std::vector<double> times;
    large.store->BeginTest(TStoredSettings{});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool recorded = large.store->RecordAnswer(answers[times.size() % answers.size()]);
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        if (!recorded) {
            state.SkipWithError("the answer was not recorded");
        }
    }
    large.store->EndTest(static_cast<int32_t>(times.size()), 0);
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK(BM_RecordAnswer)->Iterations(1000)->Unit(benchmark::kMillisecond);

// What the Lernstand window asks of the store when it opens.
void BM_Figures(benchmark::State& state) {
    TLargeStore& large = Large();
    for (auto _ : state) {
        benchmark::DoNotOptimize(large.store->Figures());
    }
}
BENCHMARK(BM_Figures)->Unit(benchmark::kMillisecond);

// The same in a store opened anew, as the first use in a run: the file's check included.
void BM_FiguresOfAFreshlyOpenedStore(benchmark::State& state) {
    TLargeStore& large = Large();
    for (auto _ : state) {
        TProgressStore store(large.dir.Path(), [&large] { return large.clock; });
        benchmark::DoNotOptimize(store.Figures());
    }
}
BENCHMARK(BM_FiguresOfAFreshlyOpenedStore)->Unit(benchmark::kMillisecond);

void BM_DrawWeaknessTest(benchmark::State& state) {
    TLargeStore& large = Large();
    std::size_t due = 0;
    for (auto _ : state) {
        due = ScheduleWeaknesses(*large.store, ShippedList(), large.clock.day).due.size();
    }
    state.counters["words_due"] = static_cast<double>(due);
}
BENCHMARK(BM_DrawWeaknessTest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

BENCHMARK_MAIN();
