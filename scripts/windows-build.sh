#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, optimised, against the Qt for Windows of scripts/windows-qt.sh (built
# first on a machine that has none yet), and packs what a Windows user downloads:
#   build/windows-release/gradung-<version>-windows-x64.zip        the program, its word list,
#                                                                   LIESMICH.txt, LICENSE.txt and
#                                                                   THIRD-PARTY-NOTICES.txt in one
#                                                                   folder
#   build/windows-release/gradung-<version>-windows-x64-setup.exe  the installer
# The files in both carry the commit's time, so that two builds of one commit give the same zip and
# installer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/windows.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_PACKAGE_PACKAGES[@]}" \
    "${GRADUNG_COMMIT_PACKAGES[@]}"

build=build/windows-release
windows_configure windows-release
cmake --build --preset windows-release
rm -f "$build"/gradung-*-windows-x64*
SOURCE_DATE_EPOCH=$(commit_time)
export SOURCE_DATE_EPOCH
(cd "$build" && cpack >/dev/null)

for file in "$build"/gradung-*-windows-x64.zip "$build"/gradung-*-windows-x64-setup.exe; do
    [ -f "$file" ] || fail "cpack made no $file"
    echo "$file: $(stat -c %s "$file") bytes"
done
