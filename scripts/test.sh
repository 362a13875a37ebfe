#!/usr/bin/env bash
# Builds the program and every test suite (debug, warnings as errors) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_TEST_PACKAGES[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
