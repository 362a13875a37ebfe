// SPDX-License-Identifier: GPL-3.0-or-later
// The question step as it runs in the program: the window's own click handler on its button, with
// the list the window loaded itself from adjektive.txt, under the offscreen platform. Each
// question is timed alone, so the counters give its median and 99th percentile; the answer step
// that follows each question is not timed.
#include "bench_support.h"
#include "gradung_u1.h"
#include "list_lines.h"
#include "offscreen_main.h"
#include "when_modal.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gradung::bench {
namespace {

using test::WhenModal;
using TClock = std::chrono::steady_clock;

// The window started in a folder of its own beside a list, with a test of `questions` questions.
// The benchmarks leave one question over, so that no end-of-test box opens.
class TQuiz {
public:
    TQuiz(const TAdjectives& list, int32_t questions) {
        {
            std::ofstream out(dir_.Path() / "adjektive.txt", std::ios::binary);
            for (const TAdjective& entry : list) {
                out << test::ListLine(entry.Positive, entry.Code) << "\r\n";
            }
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.Path().string()));
        window_ = std::make_unique<TfGradung>();
        QDir::setCurrent(previous);
        window_->Reseed(20261222);
        window_->show();
        button_ = window_->findChild<QPushButton*>(QStringLiteral("btQuestion"));
        WhenModal(
            [questions](QWidget* modal) {
                auto* box = qobject_cast<QInputDialog*>(modal);
                box->setTextValue(QString::number(questions));
                box->accept();
            },
            [this] { Trigger("mSettingsQuestions"); });
        New();
    }

    // One question step, timed; the answer step after it, untimed. Seconds.
    double Ask() {
        const auto start = TClock::now();
        button_->click();
        const auto end = TClock::now();
        button_->click();
        return std::chrono::duration<double>(end - start).count();
    }

    // The question step when no question can be asked: it answers with a box, closed at once.
    double AskNothingLeft() {
        double seconds = 0;
        WhenModal([](QWidget* modal) { modal->close(); },
                  [&] {
                      const auto start = TClock::now();
                      button_->click();
                      seconds = std::chrono::duration<double>(TClock::now() - start).count();
                  },
                  0);
        return seconds;
    }

    bool Enabled() const { return button_->isEnabled(); }

    void New() { Trigger("mFileNew"); }

private:
    void Trigger(const char* name) {
        window_->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }

    TScratchDir dir_;
    std::unique_ptr<TfGradung> window_;
    QPushButton* button_ = nullptr;
};

void ReportPercentiles(benchmark::State& state, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) {
        return seconds[static_cast<std::size_t>(q * static_cast<double>(seconds.size() - 1))] * 1e6;
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = seconds.back() * 1e6;
    state.counters["questions"] = static_cast<double>(seconds.size());
}

constexpr std::size_t kMillion = 1'000'000;

// Questions of 250 fresh tests of 20 questions each, the default test, with "Neu" before each.
std::vector<double> SampleFreshTests(TQuiz& quiz) {
    std::vector<double> seconds;
    for (int test = 0; test < 250; ++test) {
        quiz.New();
        for (int question = 0; question < 20; ++question) {
            seconds.push_back(quiz.Ask());
        }
    }
    return seconds;
}

// A fresh test on a list of a million entries of every class.
void BM_QuestionFreshList(benchmark::State& state) {
    TQuiz quiz(RealisticAdjectives(kMillion, 1), 21);
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds = SampleFreshTests(quiz);
    }
    ReportPercentiles(state, seconds);
}

// Six irregular words among a million: when the irregular category is drawn, it is given up
// only after 201 candidates.
void BM_QuestionRareCategory(benchmark::State& state) {
    TAdjectives list = RealisticAdjectives(kMillion, 2);
    for (TAdjective& entry : list) {
        if (entry.Code == "II") {
            entry = {"schnell", "RR"};
        }
    }
    for (std::size_t i = 0; i < 6; ++i) {
        list[i * (kMillion / 6)] = {"gut", "II"};
    }
    TQuiz quiz(list, 21);
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds = SampleFreshTests(quiz);
    }
    ReportPercentiles(state, seconds);
}

// A test that asks the whole list: the cost of a question as the unasked entries run out. Each
// counter is the mean time of the questions asked while that many entries were left unasked
// (left_10 covers 10 down to 6; handful, the last five).
void BM_QuestionUsingUpTheList(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const TAdjectives list = RealisticAdjectives(size, 3);
    std::vector<double> seconds(size, 0.0);
    for (auto _ : state) {
        TQuiz quiz(list, static_cast<int32_t>(size) + 1);
        for (std::size_t asked = 0; asked < size && quiz.Enabled(); ++asked) {
            seconds[size - asked - 1] = quiz.Ask(); // indexed by the entries left before it
        }
    }
    // Mean microseconds of the questions asked while from to to - 1 entries were left.
    const auto report = [&](const std::string& name, std::size_t from, std::size_t to) {
        if (to > size) {
            return;
        }
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) {
            sum += seconds[i];
        }
        state.counters[name] = sum / static_cast<double>(to - from) * 1e6;
    };
    report("left_100000_us", 99'995, 100'000);
    report("left_10000_us", 9'995, 10'000);
    report("left_1000_us", 995, 1'000);
    report("left_100_us", 95, 100);
    report("left_10_us", 5, 10);
    report("handful_us", 0, 5);
    state.counters["handful_max_us"] =
        *std::max_element(seconds.begin(), seconds.begin() + 5) * 1e6;
}

// No entry fits any category: the step must find that out in time linear in the list. Each
// iteration starts a new test (untimed), since the step ends the test.
void BM_QuestionNothingFits(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    TQuiz quiz(TAdjectives(size, TAdjective{"schnell", "XX"}), 10);
    double total = 0;
    for (auto _ : state) {
        quiz.New();
        const double seconds = quiz.AskNothingLeft();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ns_per_entry"] =
        total * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(size);
}

BENCHMARK(BM_QuestionFreshList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestionRareCategory)->Iterations(1)->Unit(benchmark::kMillisecond);
// Using up a list of 10^6 entries through the window would take days: the tail costs grow with
// the list (see docs/performance.md), so two smaller lists show the law.
BENCHMARK(BM_QuestionUsingUpTheList)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_QuestionNothingFits)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(kMillion)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gradung::bench

int main(int argc, char** argv) {
    return gradung::bench::RunWidgetBenchmarks(argc, argv);
}
