#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and every test suite (debug, warnings as errors) and runs them all: first the
# Linux suites, whose results show within a minute or two, then the same program and its tests as
# Windows programs under wine (scripts/windows-test.sh, which installs what it needs itself; the
# first run on a machine builds the Qt for Windows, which takes far longer). Each lane runs
# whatever the other gives; the script fails where either fails, and names which.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_TEST_PACKAGES[@]}"

failed=()
if ! (cmake --preset dev >/dev/null && cmake --build --preset dev && ctest --preset dev); then
    failed+=("the Linux suites")
fi
if ! bash scripts/windows-test.sh; then
    failed+=("the Windows lane")
fi

if ((${#failed[@]} > 0)); then
    printf 'FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "Both lanes passed: the Linux suites and the Windows lane."
