#!/usr/bin/env bash
# Builds the program and every test suite (debug, warnings as errors) and runs them all, also as
# Windows programs under wine (scripts/windows-test.sh; the first run on a machine builds the Qt
# for Windows). CTest's summary comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_TEST_PACKAGES[@]}" \
    "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_RUN_PACKAGES[@]}"

# The program and its tests, cross-compiled for Windows and run under wine.
bash scripts/windows-test.sh

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
