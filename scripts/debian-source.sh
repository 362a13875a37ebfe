#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the Debian source package SOURCE once per machine, of the version of the installed
# package BINARY built from it, and prints the folder it is unpacked in (the only line on standard
# output; progress goes to standard error):
#   utf8proc=$(bash scripts/debian-source.sh utf8proc libutf8proc-dev)
# The Windows build compiles what Debian has as a library on Linux, utf8proc and Qt's
# translations, from these sources, so that both programs hold the same versions.
#
# Kept outside the clone, like the Qt for Windows (scripts/windows-qt.sh): apt-get source needs the
# network and a deb-src entry, and each fresh clone (scripts/reproducible.sh makes two) would
# fetch it again. The folder is named after the package and its Debian version, so a new version
# is fetched anew; it lies in $GRADUNG_WINDOWS_QT if set, else in /opt (as root) or
# ~/.cache/gradung. The source is unpacked into a staging folder first and moved into place only
# once complete, so an interrupted fetch never passes for a cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

[ $# -eq 2 ] || fail "usage: $0 SOURCE BINARY"
source=$1 binary=$2
ensure_packages "$binary" dpkg-dev >&2
version=$(dpkg-query -W -f='${Version}' "$binary")

cache_root=$(windows_cache_root)
folder=$cache_root/gradung-source-$source-$version

if [ -d "$folder" ]; then
    echo "$folder"
    exit 0
fi

mkdir -p "$cache_root"
# A second run (another clone on the same machine) waits for the first and then finds its result.
exec 9>"$folder.lock"
flock 9
if [ -d "$folder" ]; then
    echo "$folder"
    exit 0
fi
ensure_debian_source "$source"

rm -rf "$folder".fetch.*
work=$(mktemp -d "$folder.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Fetching the Debian source of $source $version into $folder" >&2
(cd "$work" && apt-get source -qq "$source=$version") >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    fail "apt-get source $source=$version failed"
}
# The one folder apt-get source unpacks, named as upstream names it (qttranslations-everywhere-…).
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -n "$unpacked" ] || fail "apt-get source of $source unpacked no folder"
mv "$unpacked" "$folder"
echo "$folder"
