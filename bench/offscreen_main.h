// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that run widgets: one application object for all of them, on the
// offscreen platform unless QT_QPA_PLATFORM names another.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace gradung::bench {

inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace gradung::bench
