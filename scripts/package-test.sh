#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (scripts/package-build.sh) and checks it as a distribution and a user
# would: lintian finds no error in it; it installs with apt-get; its desktop entry, its AppStream
# metadata, its manual page and its icons are in place and valid; the installed program, started
# the way its desktop entry does (on an X server of our own) from a folder without a word list,
# finds and reads the shipped list to its end and shows its main window with every size of the
# icon; and removing the package leaves nothing behind. Needs root (or sudo): it installs a system
# package for the length of the test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/x11.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_PACKAGE_PACKAGES[@]}"

root=$PWD
build=$root/build/package
bash scripts/package-build.sh "$build"
deb=$(echo "$build"/gradung_*.deb)
dpkg-deb --field "$deb" Installed-Size Depends | sed 's/^/  /'

echo "== lintian $(basename "$deb")"
# Every tag is shown; an error fails the test.
status=0
lintian --fail-on error --info "$deb" >"$build/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$build/lintian.txt" || true
[ $status -eq 0 ] || fail "lintian finds errors in $(basename "$deb")"

if dpkg-query -W -f='${Status}\n' gradung 2>/dev/null | grep -q '^install ok installed$'; then
    fail "the package gradung is installed already; remove it before running this test"
fi

work=$(mktemp -d)
fail_logs+=("$work")
cleanup() {
    # Ends the program if a failed check left it running, then takes the package away again.
    [ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null
    display_stop
    apt_get purge -y -qq gradung >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Installing $(basename "$deb")"
apt_get install -y -qq --no-install-recommends "$deb" >/dev/null

entry=/usr/share/applications/gradung.desktop
[ -f "$entry" ] || fail "no desktop entry $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
metainfo=/usr/share/metainfo/$(product_fact APPSTREAM_ID).metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
[ "$(man -w gradung 2>/dev/null)" = /usr/share/man/man6/gradung.6.gz ] || fail "no manual page gradung(6)"
dpkg-query -W -f='${Depends}\n' gradung | grep -q 'fonts-liberation2' ||
    fail "the package does not depend on the face of the layout (fonts-liberation2)"
list=/usr/share/gradung/adjektive.txt
cmp -s data/adjektive.txt "$list" || fail "the shipped word list is not in /usr/share/gradung"
icon_sizes=$(product_fact ICON_SIZES)
for size in $icon_sizes; do
    [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/gradung.png" ] || fail "no ${size}x${size} icon"
done

# Start it as the desktop entry says (Exec=), in a folder that holds no word list of its own: the
# program has to find the one the package installed.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
start=$work/ohne-liste
mkdir "$start"
display_start "$work"
# strace -y names the file behind each descriptor, so that the reads of the word list can be told
# apart. The shell in front writes the program's process id (kept across exec), so that the
# program itself is ended at the close and strace then ends with it. The entry's command line is
# split into its words, as the desktop does.
# shellcheck disable=SC2086
(cd "$start" && exec strace -f -y -qq -e trace=openat,read -o "$work/trace" \
    sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$work/pid" $exec_line) >"$work/program.log" 2>&1 &
tracer=$!
program_window "Started '$exec_line' in $start"
# The window icon the program hands to X11, one "Icon (N x N)" per size (the 256-pixel image alone
# is beyond xprop's default length).
icons=$(xprop -len 1000000 -id "$program_window" _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' |
    sed -E 's/Icon \(([0-9]+) x [0-9]+\)/\1/' | paste -sd ' ')
window_shot root "$build/installed-program.png"
kill "$(cat "$work/pid")"
wait "$tracer" || true
rm -f "$work/pid"
echo "Started '$exec_line' in $start: its window shows; a picture is in $build/installed-program.png"

# The icon set from the program's resources reaches the window, every size of it.
[ "$icons" = "$icon_sizes" ] || fail "the window carries the icon sizes '$icons', not $icon_sizes"

# The list must have been opened without error and read to its end (a read that returns 0).
grep -qE "openat\(.*\"${list}\", O_RDONLY[^)]*\) = [0-9]+<${list}>" "$work/trace" ||
    fail "the program did not open $list"
read_bytes=$(grep -E "^[0-9]+ +read\([0-9]+<${list}>" "$work/trace" |
    sed -E 's/.*\) = ([0-9]+)$/\1/' | awk '{ sum += $1 } END { print sum + 0 }')
grep -qE "^[0-9]+ +read\([0-9]+<${list}>.*\) = 0$" "$work/trace" || fail "the program did not read $list to its end"
# At least the whole file: the loader may pass over it more than once.
[ "$read_bytes" -ge "$(stat -c %s "$list")" ] || fail "read only $read_bytes bytes of the $(stat -c %s "$list") of $list"
echo "The installed program read $list to its end ($read_bytes bytes read) and shows its window."

apt_get purge -y -qq gradung >/dev/null
left=$(dpkg -c "$deb" | awk '{ print substr($6, 2) }' | while read -r path; do
    [ -f "$path" ] && echo "$path"
done || true)
[ -z "$left" ] || fail "files left after removing the package: $left"
echo "Package installed, started and removed again."
