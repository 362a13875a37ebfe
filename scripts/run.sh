#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program (optimised) and starts it in data/, beside the word list it ships with.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target gradung

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    fail "no display found (DISPLAY and WAYLAND_DISPLAY are unset): start it from a desktop session, or under xvfb-run"
fi
cd data
exec ../build/release/src/app/gradung
