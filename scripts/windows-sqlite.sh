#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SQLite for the Windows program: the amalgamation (one sqlite3.c with its sqlite3.h) made from
# Debian's own sqlite3 source, the version of the host's libsqlite3-dev, so that both programs
# keep their progress with the same SQLite. Made once per machine and version into a folder
# outside the clone, beside the Qt for Windows (windows_cache_root), because making it needs the
# archive's source package, which a build should not fetch; the Windows build compiles it. Prints
# the folder, with NOTICE.txt, SQLite's licence note for the third-party notices.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" >&2

debian_version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
cache_root=$(windows_cache_root)
prefix=$cache_root/gradung-sqlite-$debian_version
complete=$prefix/NOTICE.txt
[ -f "$complete" ] && { echo "$prefix"; exit 0; }

mkdir -p "$cache_root"
# A second run (another clone on the same machine) waits for the first and finds its result.
exec 9>"$prefix.lock"
flock 9
[ -f "$complete" ] && { echo "$prefix"; exit 0; }

ensure_debian_source sqlite3 || fail "the source package sqlite3 cannot be had"
work=$(mktemp -d "$prefix.build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/sqlite.log
fail_logs+=("$log")
echo "Making the SQLite $debian_version amalgamation for Windows into $prefix" >&2
(cd "$work" && apt-get source -qq "sqlite3=$debian_version") >>"$log" 2>&1 ||
    fail "apt-get source sqlite3=$debian_version failed"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -n 1)
[ -n "$src" ] || fail "apt-get source left no sqlite3-* folder"
(cd "$src" && ./configure && make sqlite3.c) >>"$log" 2>&1 || fail "making sqlite3.c failed"

mkdir -p "$work/stage"
cp "$src/sqlite3.c" "$src/sqlite3.h" "$work/stage/"
# In the form of the Qt for Windows' notices, which it follows in THIRD-PARTY-NOTICES.txt.
{
    echo "=============================================================================="
    echo "SQLite ${debian_version%%-*} (linked in statically; Debian's source package sqlite3 $debian_version)"
    echo "Licence: public domain (https://www.sqlite.org/copyright.html)."
    echo "------------------------------------------------------------------------------"
    sed -n '/The author disclaims copyright/,/never taking more than you give/{p;/never taking/q}' \
        "$src/sqlite3.h" | sed 's/^\*\*/  /; s/[[:space:]]*$//'
} >"$work/stage/NOTICE.txt"
rm -rf "$prefix"
mv "$work/stage" "$prefix"
echo "$prefix"
