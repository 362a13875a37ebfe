#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (optimised) and runs them all; the start-up one under an X server of its
# own. Figures and their reading: docs/performance.md.
#   bash scripts/bench.sh [OUTDIR]   OUTDIR (default build/bench-results) gets one JSON per run
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/x11.sh

out=${1:-build/bench-results}
ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_BENCH_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release
mkdir -p "$out"

run() { # NAME COMMAND...
    local name=$1
    shift
    echo "== $name"
    "$@" --benchmark_out="$out/$name.json" --benchmark_out_format=json
}

bench=build/release/bench
run loader "$bench/gradung_bench_loader"
run memory "$bench/gradung_bench_memory"
run progress "$bench/gradung_bench_progress"
QT_QPA_PLATFORM=offscreen run question "$bench/gradung_bench_question"
QT_QPA_PLATFORM=offscreen run progress_box "$bench/gradung_bench_progress_box"
run startup xvfb-run -a -s "-screen 0 $x11_screen" "$bench/gradung_bench_startup"
