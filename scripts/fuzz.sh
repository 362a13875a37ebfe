#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for SECONDS (default 60) on a
# copy of its seed corpus in a temp folder; fails on the first finding. The repository is never
# written to: the grown corpus and any crash input stay in the temp folder, which is kept and
# named when a target fails.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]   targets: read_adjectives rules str_to_int
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_adjectives rules str_to_int)

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_FUZZ_PACKAGES[@]}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d "${TMPDIR:-/tmp}/gradung-fuzz.XXXXXX")
status=0
for target in "${targets[@]}"; do
    corpus="$work/$target/corpus"
    mkdir -p "$corpus" "$work/$target/findings"
    cp fuzz/corpus/"$target"/* "$corpus"/
    # The shipped list is a seed of the loader too.
    if [ "$target" = read_adjectives ] && [ -f data/adjektive.txt ]; then
        cp data/adjektive.txt "$corpus/shipped"
    fi
    echo "== $target: ${seconds}s"
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build/fuzz/fuzz/gradung_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$target/findings/" "$corpus" >"$work/$target/log" 2>&1; then
        tail -n 60 "$work/$target/log"
        echo "FAILED: $target; input and log in $work/$target" >&2
        status=1
        continue
    fi
    grep -E '^stat::number_of_executed_units' "$work/$target/log" | sed "s/^/$target: /"
done

if [ $status -eq 0 ]; then
    rm -rf "$work"
fi
exit $status
