#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, starts the installed program the way its
# desktop entry does (on an Xvfb display) from a folder without a word list, checks that it found
# and read the shipped word list to the end and shows its main window, and removes the package
# again. Needs root (or sudo): it installs a system package for the length of the test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GRADUNG_BUILD_PACKAGES[@]}" "${GRADUNG_DISPLAY_PACKAGES[@]}" \
    "${GRADUNG_PACKAGE_PACKAGES[@]}"

root=$PWD
build=$root/build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DGRADUNG_BUILD_TESTS=OFF -DGRADUNG_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target gradung
rm -f "$build"/gradung_*.deb
(cd "$build" && cpack >/dev/null)

deb=$(echo "$build"/gradung_*.deb)
[ -f "$deb" ] || { echo "cpack made no gradung_*.deb" >&2; exit 1; }
echo "Package $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Installed-Size Depends | sed 's/^/  /'

if dpkg-query -W -f='${Status}\n' gradung 2>/dev/null | grep -q '^install ok installed$'; then
    echo "The package gradung is installed already; remove it before running this test." >&2
    exit 1
fi

work=$(mktemp -d)
cleanup() {
    # Ends the program if a failed check left it running, then takes the package away again.
    [ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null
    apt_get purge -y -qq gradung >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

apt_get install -y -qq --no-install-recommends "$deb" >/dev/null

fail() {
    echo "package test: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}

entry=/usr/share/applications/gradung.desktop
[ -f "$entry" ] || fail "no desktop entry $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
dpkg-query -W -f='${Depends}\n' gradung | grep -q 'fonts-liberation2' ||
    fail "the package does not depend on the face of the layout (fonts-liberation2)"
cmp -s data/adjektive.txt /usr/share/gradung/adjektive.txt || fail "the shipped word list is not in /usr/share/gradung"
icon_sizes="16 20 24 32 40 48 256"
for size in $icon_sizes; do
    [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/gradung.png" ] || fail "no ${size}x${size} icon"
done

# Start it as the desktop entry says (Exec=), in a folder that holds no word list of its own: the
# program has to find the one the package installed.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
start=$work/ohne-liste
mkdir "$start"
list=/usr/share/gradung/adjektive.txt

cat >"$work/start.sh" <<'INNER'
# Runs on the Xvfb display: starts the program under strace and waits for its main window.
set -u
cd "$1"
# -y names the file behind each descriptor, so the reads of the word list can be told apart.
# The shell in front writes the program's process id (kept across exec), so that the program
# itself is ended at the close and strace then ends with it.
strace -f -y -qq -e trace=openat,read -o "$2/trace" \
    sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$2/pid" $3 >"$2/program.log" 2>&1 &
tracer=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lingora$' 2>/dev/null | head -n 1)
sleep 1
# The standard error box carries the program's name as its title; it must not be there.
error=$(xdotool search --onlyvisible --name '^gradung$' 2>/dev/null | head -n 1)
# The window icon the program hands to X11, one "Icon (N x N)" per size (the 256-pixel image
# alone is beyond xprop's default length).
icons=$(xprop -len 1000000 -id "${main:-0}" _NET_WM_ICON 2>/dev/null | grep -oE 'Icon \([0-9]+ x [0-9]+\)' |
    sed -E 's/Icon \(([0-9]+) x [0-9]+\)/\1/' | tr '\n' ' ')
# A picture of the screen, for a look when something is wrong (ImageMagick, when it is there).
command -v import >/dev/null && import -window root "$2/screen.png" 2>/dev/null
kill "$(cat "$2/pid")" 2>/dev/null
wait "$tracer" 2>/dev/null
echo "main=${main} error=${error} icons=${icons}"
INNER
result=$(xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' \
    bash "$work/start.sh" "$start" "$work" "$exec_line")
rm -f "$work/pid"
echo "Started '$exec_line' in $start: $result"
cp "$work/screen.png" "$build/installed-program.png" 2>/dev/null || true

case $result in
    *"main= "*) fail "no visible window 'Lingora' within 30 seconds" ;;
esac
case $result in
    *"error= "*) ;;
    *) fail "the program shows an error box" ;;
esac

# The icon set from the program's resources reaches the window, every size of it.
[ "${result#*icons=}" = "$icon_sizes " ] ||
    fail "the window carries the icon sizes '${result#*icons=}', not $icon_sizes"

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
[ ! -e /usr/bin/gradung ] && [ ! -e "$entry" ] && [ ! -e "$list" ] || fail "files left after removing the package"
echo "Package installed, started and removed again."
