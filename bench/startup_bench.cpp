// Start-up: the time from starting a process to the moment its first top-level window is mapped
// on the X server, for the program with the shipped word list and for a bare window with one
// button, launched in turns in the same run. Needs an X server of its own (run under xvfb-run):
// every window mapped on it is taken for the launched process's.
#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// Milliseconds from spawning program to its first mapped window; the process is ended after.
double TimeToFirstWindow(TMapWatcher& watcher, const std::string& program) {
    watcher.Drain();
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const auto start = TClock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    const auto mapped = watcher.WaitForMap(std::chrono::seconds(20));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped) {
        throw std::runtime_error(program + " showed no window");
    }
    return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

// Each repetition starts both programs once, in alternating order, so that a drift of the
// machine's load falls on both alike. The aggregates over the repetitions give the spread.
void BM_StartupAgainstBareWindow(benchmark::State& state) {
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
    static bool warmed = false;
    if (!warmed) { // the first start of each fills the font and shader caches
        TimeToFirstWindow(watcher, GRADUNG_BARE_WINDOW);
        TimeToFirstWindow(watcher, GRADUNG_PROGRAM);
        warmed = true;
    }
    static int round = 0;
    double bare = 0;
    double program = 0;
    for (auto _ : state) {
        if (round++ % 2 == 0) {
            bare = TimeToFirstWindow(watcher, GRADUNG_BARE_WINDOW);
            program = TimeToFirstWindow(watcher, GRADUNG_PROGRAM);
        } else {
            program = TimeToFirstWindow(watcher, GRADUNG_PROGRAM);
            bare = TimeToFirstWindow(watcher, GRADUNG_BARE_WINDOW);
        }
        state.SetIterationTime(program / 1000);
    }
    state.counters["bare_ms"] = bare;
    state.counters["program_ms"] = program;
    state.counters["ratio"] = program / bare;
}

BENCHMARK(BM_StartupAgainstBareWindow)
    ->Iterations(1)
    ->Repetitions(25)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

BENCHMARK_MAIN();
