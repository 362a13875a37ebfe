// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the Lernstand box: building it from its figures and drawing it the first time, chart
// included, under the offscreen platform; and drawing the chart again, as a resize or an exposure
// does. A week, a year and three years of days practised, every rule group, twenty words. The
// figures come from the store, whose benchmark measures them.
#include "bench_support.h"
#include "offscreen_main.h"
#include "progress_box.h"
#include "rate_chart.h"

#include <QDate>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace gradung::bench {
namespace {

using TClock = std::chrono::steady_clock;

TProgressFigures Figures(int64_t days) {
    uint64_t random = 20270104;
    TProgressFigures figures;
    const QDate last(2027, 1, 4);
    for (int64_t i = 0; i < days; ++i) {
        TDayFigure day;
        day.day = last.addDays(i - days + 1).toString(Qt::ISODate).toStdString();
        day.answers = 60;
        day.right = 20 + static_cast<int32_t>(NextRandom(random) % 41);
        day.rate = 100.0 * day.right / day.answers;
        day.movingAverage = day.rate;
        figures.days.push_back(day);
        figures.answers += day.answers;
    }
    for (const char* group : {"Superlativ mit -est", "Umlaut", "Endung -el", "Endung -er",
                              "Endung -e", "Unregelmäßig", "Nicht steigerbar", "Regelmäßig"})
        figures.groups.push_back({group, 400, 300, 75});
    for (int i = 0; i < 20; ++i)
        figures.words.push_back({"dunkel" + std::to_string(i), 20 - i, "2027-01-04"});
    figures.tests = static_cast<int32_t>(days * 3);
    figures.daysPractised = static_cast<int32_t>(days);
    return figures;
}

// The median and the slowest of the timed runs, in milliseconds.
void Report(benchmark::State& state, std::vector<double>& seconds) {
    std::sort(seconds.begin(), seconds.end());
    state.counters["p50_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["max_ms"] = seconds.back() * 1e3;
}

void BM_ProgressBoxOpen(benchmark::State& state) {
    const TProgressFigures figures = Figures(state.range(0));
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = TClock::now();
        TProgressBox box(nullptr, figures, [] { return true; });
        box.show();
        benchmark::DoNotOptimize(box.grab());
        seconds.push_back(std::chrono::duration<double>(TClock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    Report(state, seconds);
}

void BM_RateChartPaint(benchmark::State& state) {
    TRateChart chart;
    chart.resize(600, 300);
    chart.SetDays(Figures(state.range(0)).days);
    QImage image(chart.size(), QImage::Format_RGB32);
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = TClock::now();
        chart.render(&image);
        seconds.push_back(std::chrono::duration<double>(TClock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    Report(state, seconds);
}

// A week, a year and three years of days practised.
void Spans(benchmark::internal::Benchmark* benchmark) {
    for (const int days : {7, 365, 1095})
        benchmark->Arg(days);
}

BENCHMARK(BM_ProgressBoxOpen)
    ->Apply(Spans)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateChartPaint)
    ->Apply(Spans)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

int main(int argc, char** argv) {
    return gradung::bench::RunWidgetBenchmarks(argc, argv);
}
