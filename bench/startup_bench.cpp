// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from starting a process to the moment its first top-level window is mapped
// on the X server, and its resident memory once it has drawn that window, for the program with
// the shipped word list and for a bare window with a menu, launched in turns in the same run.
// Needs an X server of its own (run under xvfb-run): every window mapped on it is taken for the
// launched process's. GRADUNG_EARLIER_PROGRAM may name an earlier build of the program, which is
// then measured too, in the same run and against the same bare window.
#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <xcb/xcb.h>

extern char** environ;

namespace gradung::bench {
namespace {

using TClock = std::chrono::steady_clock;

class TMapWatcher {
public:
    TMapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X server (run under xvfb-run)");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~TMapWatcher() { xcb_disconnect(connection_); }
    TMapWatcher(const TMapWatcher&) = delete;
    TMapWatcher& operator=(const TMapWatcher&) = delete;

    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // The moment the next top-level window is mapped, or nothing when none is within the limit.
    std::optional<TClock::time_point> WaitForMap(std::chrono::milliseconds limit) {
        const auto deadline = TClock::now() + limit;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped) {
                    return TClock::now();
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

// By then the program has painted its first frame and set what it defers past the first show.
constexpr std::chrono::milliseconds kSettleTime{250};

// The process's resident set in MiB, from /proc.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024; // the kernel reports kB
        }
    }
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

struct TStart {
    double ms = 0;  // from spawning the process to its first mapped window
    double rss = 0; // MiB, kSettleTime after that
};

// Starts program, measures it and ends it again.
TStart Start(TMapWatcher& watcher, const std::string& program) {
    watcher.Drain();
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const auto start = TClock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    const auto mapped = watcher.WaitForMap(std::chrono::seconds(20));
    TStart result;
    if (mapped) {
        result.ms = std::chrono::duration<double, std::milli>(*mapped - start).count();
        std::this_thread::sleep_for(kSettleTime);
        result.rss = ResidentMiB(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped) {
        throw std::runtime_error(program + " showed no window");
    }
    return result;
}

// Each repetition starts the program and the bare window once, in alternating order, so that a
// drift of the machine's load falls on both alike. The aggregates over the repetitions give the
// spread.
void BM_StartupAgainstBareWindow(benchmark::State& state, const std::string& program) {
    const std::filesystem::path list = GRADUNG_SHIPPED_LIST;
    if (!std::filesystem::exists(list)) {
        state.SkipWithError("the shipped word list is missing");
        return;
    }
    // The program reads adjektive.txt from the current folder.
    static TScratchDir dir;
    std::filesystem::copy_file(list, dir.Path() / "adjektive.txt",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(dir.Path());

    static TMapWatcher watcher;
    static std::unordered_set<std::string> warmed;
    for (const std::string& each : {std::string(GRADUNG_BARE_WINDOW), program}) {
        if (warmed.insert(each).second) { // the first start fills the font and shader caches
            Start(watcher, each);
        }
    }
    static int round = 0;
    TStart bare;
    TStart measured;
    for (auto _ : state) {
        if (round++ % 2 == 0) {
            bare = Start(watcher, GRADUNG_BARE_WINDOW);
            measured = Start(watcher, program);
        } else {
            measured = Start(watcher, program);
            bare = Start(watcher, GRADUNG_BARE_WINDOW);
        }
        state.SetIterationTime(measured.ms / 1000);
    }
    state.counters["bare_ms"] = bare.ms;
    state.counters["program_ms"] = measured.ms;
    state.counters["ratio"] = measured.ms / bare.ms;
    state.counters["bare_MiB"] = bare.rss;
    state.counters["program_MiB"] = measured.rss;
    state.counters["extra_MiB"] = measured.rss - bare.rss;
}

void Register(const char* name, const std::string& program) {
    benchmark::RegisterBenchmark(name, BM_StartupAgainstBareWindow, program)
        ->Iterations(1)
        ->Repetitions(50)
        ->UseManualTime()
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace gradung::bench

int main(int argc, char** argv) {
    gradung::bench::Register("BM_StartupAgainstBareWindow", GRADUNG_PROGRAM);
    if (const char* earlier = std::getenv("GRADUNG_EARLIER_PROGRAM")) {
        gradung::bench::Register("BM_StartupOfEarlierBuild", earlier);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
