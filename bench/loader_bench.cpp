// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the word-list loader against the floor for the same file: a plain buffered read
// that only counts line ends. Both read a file that sits in the page cache, so the ratio shows
// what the loader's own parsing costs.
#include "bench_support.h"
#include "list/adjectives.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace gradung::bench {
namespace {

// The generated lists live for the whole run: the largest takes a few seconds to write.
const std::filesystem::path& ListOf(std::size_t lines) {
    static TScratchDir dir;
    static std::map<std::size_t, std::filesystem::path> files;
    auto& file = files[lines];
    if (file.empty()) {
        file = dir.Path() / ("list-" + std::to_string(lines) + ".txt");
        WriteRealisticList(file, lines, 20261222 + lines);
    }
    return file;
}

void ReportVolume(benchmark::State& state, std::size_t lines) {
    const auto bytes = std::filesystem::file_size(ListOf(lines));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReadAdjectives(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const auto& file = ListOf(lines);
    for (auto _ : state) {
        TAdjectives list;
        ReadAdjectives(list, file);
        benchmark::DoNotOptimize(list.data());
        if (list.size() != lines) {
            state.SkipWithError("the loader lost lines");
            break;
        }
    }
    ReportVolume(state, lines);
}

// Reads the correct list in file of so many lines as the window does, every line also checked, the
// findings gathered into a report, until the state stops it or the loader errs.
void ReadAsTheWindowDoes(benchmark::State& state, const std::filesystem::path& file,
                         std::size_t lines) {
    for (auto _ : state) {
        TAdjectives list;
        const TListReport report = ReadReportedAdjectives(list, file);
        benchmark::DoNotOptimize(list.data());
        if (list.size() != lines || !report.Message("adjektive.txt").empty()) {
            state.SkipWithError("the loader lost lines or found faults in a correct list");
            break;
        }
    }
}

void BM_ReadAdjectivesWithFindings(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    ReadAsTheWindowDoes(state, ListOf(lines), lines);
    ReportVolume(state, lines);
}

// The loader as the window calls it on 10^5 lines of each way of writing their letters: a line of
// ASCII alone takes the short way, one with an umlaut the way of any UTF-8 text, and one with a
// combining mark is composed besides.
void BM_ReadLinesWrittenIn(benchmark::State& state) {
    static TScratchDir dir;
    constexpr std::size_t kLines = 100'000;
    const auto letters = static_cast<TLetters>(state.range(0));
    const auto file = dir.Path() / ("letters-" + std::to_string(state.range(0)) + ".txt");
    if (!std::filesystem::exists(file)) {
        WriteListOf(letters, file, kLines, 20261222);
    }
    ReadAsTheWindowDoes(state, file, kLines);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLines));
}

// The floor: read the file in 64 KiB blocks and count its LF bytes, nothing more.
void BM_CountLineEnds(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const auto& file = ListOf(lines);
    std::vector<char> block(64 * 1024);
    for (auto _ : state) {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                           &std::fclose);
        std::size_t count = 0;
        std::size_t got = 0;
        while ((got = std::fread(block.data(), 1, block.size(), in.get())) > 0) {
            count += static_cast<std::size_t>(std::count(block.data(), block.data() + got, '\n'));
        }
        benchmark::DoNotOptimize(count);
        if (count != lines) {
            state.SkipWithError("the floor miscounted");
            break;
        }
    }
    ReportVolume(state, lines);
}

// What merely storing the entries costs, with no file and no parsing: the list sized once, then
// one entry of two short strings per line. This is the part of the loader's time that the shape of
// the list itself fixes.
void BM_StoreEntries(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string word = "schnell";
    for (auto _ : state) {
        TAdjectives list;
        list.reserve(lines);
        for (std::size_t i = 0; i < lines; ++i) {
            list.push_back({word, "RR"});
        }
        benchmark::DoNotOptimize(list.data());
    }
    ReportVolume(state, lines);
}

// The three list sizes of the comparison: linear cost shows as the same lines per second.
void ListSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
}

// The window reads no list of more than kMostListEntries: its largest size is that bound.
void WindowListSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)
        ->Arg(100'000)
        ->Arg(static_cast<int64_t>(kMostListEntries))
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadAdjectives)->Apply(ListSizes);
BENCHMARK(BM_ReadAdjectivesWithFindings)->Apply(WindowListSizes);
BENCHMARK(BM_CountLineEnds)->Apply(ListSizes);
BENCHMARK(BM_StoreEntries)->Apply(ListSizes);
BENCHMARK(BM_ReadLinesWrittenIn)
    ->ArgName("letters")
    ->Arg(static_cast<int>(TLetters::Ascii))
    ->Arg(static_cast<int>(TLetters::Umlauts))
    ->Arg(static_cast<int>(TLetters::CombiningMarks))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

BENCHMARK_MAIN();
