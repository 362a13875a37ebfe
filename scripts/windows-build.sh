#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, optimised, against the Qt for Windows of scripts/windows-qt.sh (built
# first on a machine that has none yet), and packs what a Windows user downloads:
#   build/windows-release/gradung-<version>-windows-x64.zip        the program, its word list,
#                                                                   LIESMICH.txt, LICENSE.txt and
#                                                                   THIRD-PARTY-NOTICES.txt in one
#                                                                   folder
#   build/windows-release/gradung-<version>-windows-x64-setup.exe  the installer
#   build/windows-release/gradung-<version>-source.tar.gz          the source of the commit checked
#                                                                   out, which the GPL owes the
#                                                                   users of both
# The files in all three carry the commit's time, so that two builds of one commit give the same
# bytes. Uncommitted changes are not part of the source archive.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/windows.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_PACKAGE_PACKAGES[@]}" \
    "${GRADUNG_COMMIT_PACKAGES[@]}"

build=build/windows-release
windows_configure windows-release
cmake --build --preset windows-release
source_archive=$build/$(product_fact SOURCE_ARCHIVE)
rm -f "$build"/gradung-*-windows-x64* "$build"/gradung-*-source.tar.gz
SOURCE_DATE_EPOCH=$(commit_time)
export SOURCE_DATE_EPOCH
(cd "$build" && cpack >/dev/null)
[ -z "$(git status --porcelain)" ] ||
    echo "Uncommitted changes are not in $source_archive: it holds $(git rev-parse --short HEAD)" >&2
# git gives every file the commit's time and compresses without a name or time of its own.
git archive --format=tar.gz --prefix="$(basename "$source_archive" .tar.gz)/" -o "$source_archive" HEAD

for file in "$build"/gradung-*-windows-x64.zip "$build"/gradung-*-windows-x64-setup.exe \
    "$source_archive"; do
    [ -f "$file" ] || fail "cpack made no $file"
    echo "$file: $(stat -c %s "$file") bytes"
done
