// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of the loaded list: the peak resident set of a process that loads a list of 10^6
// entries, minus the peak of the same process when it loads nothing, per entry; for a realistic
// list, whose words fit the strings' inline buffer, and for one of the longest words there are,
// which is what the loader's bound on a list's memory (kMostBytesPerEntry) takes for every entry.
// Each measurement runs in a fresh child process (this program started again in a child mode),
// since a process's peak never goes down; the child reports its own high-water mark (VmHWM), which
// a fork or exec cannot inflate.
#include "bench_support.h"
#include "list/adjectives.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gradung::bench {
namespace {

constexpr std::string_view kChildFlag = "--child-peak-rss";

long PeakRssBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6)) * 1024; // the kernel reports kB
        }
    }
    return -1;
}

// The child: load the file when one is named, then print the peak.
int ChildMain(const char* file) {
    TAdjectives list;
    if (file != nullptr) {
        ReadAdjectives(list, file);
    }
    std::printf("%zu %ld\n", list.size(), PeakRssBytes());
    return 0;
}

struct TChildResult {
    std::size_t entries = 0;
    long peak = -1;
};

TChildResult RunChild(const std::string& file) {
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe";
    std::string flag(kChildFlag);
    char* argv[] = {self.data(), flag.data(),
                    file.empty() ? nullptr : const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(rc));
    }
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    TChildResult result;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%zu %ld", &result.entries, &result.peak) != 2) {
        throw std::runtime_error("the child failed: " + text);
    }
    return result;
}

// Lines of 15 characters of four bytes each, the most bytes a word can have: each word takes a
// heap block of its own.
void WriteLongestWords(const std::filesystem::path& file, std::size_t entries) {
    std::string line;
    for (int i = 0; i < 15; ++i) {
        line += "\xF0\x9F\x98\x80";
    }
    line += "RR\n";
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < entries; ++i) {
        out << line;
    }
}

void BM_PeakRssPerEntry(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    TScratchDir dir;
    const auto file = dir.Path() / "adjektive.txt";
    if (state.range(1) != 0) {
        WriteLongestWords(file, entries);
    } else {
        WriteRealisticList(file, entries, 4711);
    }
    TChildResult empty;
    TChildResult loaded;
    for (auto _ : state) {
        empty = RunChild("");
        loaded = RunChild(file.string());
    }
    if (loaded.entries != entries) {
        state.SkipWithError("the loader lost lines");
        return;
    }

    state.counters["empty_MB"] = static_cast<double>(empty.peak) / 1e6;
    state.counters["loaded_MB"] = static_cast<double>(loaded.peak) / 1e6;
    state.counters["bytes_per_entry"] =
        static_cast<double>(loaded.peak - empty.peak) / static_cast<double>(entries);
}

BENCHMARK(BM_PeakRssPerEntry)
    ->ArgNames({"entries", "longest"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

int main(int argc, char** argv) {
    if (argc >= 2 && argv[1] == gradung::bench::kChildFlag) {
        return gradung::bench::ChildMain(argc >= 3 ? argv[2] : nullptr);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
