# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows scripts share: the build against the Qt for Windows, and running the Windows
# programs under wine: a wine prefix of our own with the faces and settings the tests need, on an
# X server of our own (scripts/x11.sh), every wine call bounded by a timeout, and starting, finding
# and ending the program. Sourced by scripts/windows-test.sh, scripts/windows-build.sh and
# scripts/windows-package-test.sh, after scripts/packages.sh.
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# windows_configure PRESET: configures a CMake preset of the Windows program against the Qt for
# Windows and SQLite's amalgamation (each made first when the machine has none yet), with the
# sources of utf8proc and of Qt's translations that the program compiles in (fetched first when
# the machine has none yet). A build folder made against another Qt is made anew: its cache would
# keep the old one.
windows_configure() {
    local dir=build/$1
    GRADUNG_WINDOWS_QT_PREFIX=$(bash scripts/windows-qt.sh)
    GRADUNG_WINDOWS_SQLITE_PREFIX=$(bash scripts/windows-sqlite.sh)
    GRADUNG_UTF8PROC_SOURCE_DIR=$(bash scripts/debian-source.sh utf8proc libutf8proc-dev)
    GRADUNG_QT_TRANSLATIONS_SOURCE_DIR=$(bash scripts/debian-source.sh qt6-translations \
        qt6-translations-l10n)
    export GRADUNG_WINDOWS_QT_PREFIX GRADUNG_WINDOWS_SQLITE_PREFIX GRADUNG_UTF8PROC_SOURCE_DIR \
        GRADUNG_QT_TRANSLATIONS_SOURCE_DIR
    if [ -f "$dir/CMakeCache.txt" ] &&
        ! grep -qxF "GRADUNG_WINDOWS_QT_PREFIX:PATH=$GRADUNG_WINDOWS_QT_PREFIX" "$dir/CMakeCache.txt"; then
        echo "The Qt for Windows changed: configuring $dir anew"
        rm -rf "$dir"
    fi
    cmake --preset "$1" >/dev/null
}

# windows_googletest: GoogleTest for Windows, built once from Debian's sources in
# /usr/src/googletest into build/windows-googletest, where the windows preset looks for it.
windows_googletest() {
    local gtest=$PWD/build/windows-googletest
    [ -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
    echo "Building GoogleTest for Windows from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$gtest/build"
    cmake --install "$gtest/build" >/dev/null
}

# The faces that stand in for a Windows desktop's, and the Windows names they stand in for. Wine
# has none of those, and its fallback for its own UI face (Tahoma) is a serif face in which Qt's
# line edits draw no text at all. Liberation Sans and Mono have the metrics of Arial and Courier
# New; no free face has those of Segoe UI and Consolas, which the program uses on Windows.
wine_face_files=(/usr/share/fonts/truetype/liberation2/Liberation{Sans,Mono}-{Regular,Bold,Italic,BoldItalic}.ttf)
wine_face_replacements='"Segoe UI"="Liberation Sans"
"Tahoma"="Liberation Sans"
"Arial"="Liberation Sans"
"Consolas"="Liberation Mono"
"Courier New"="Liberation Mono"'

# wine_session PREFIX: for the rest of the script an X server of our own, the wine prefix PREFIX
# with its server running, and a scratch folder $wine_work, whose *.log files hold the output of
# the programs started (shown by fail); all of them are ended or removed when the script exits.
wine_session() {
    wine_work=$(mktemp -d)
    fail_logs+=("$wine_work")
    trap wine_session_end EXIT
    display_start "$wine_work"
    wine_use_prefix "$1"
    wine_start
}
wine_session_end() {
    wine_stop
    display_stop
    rm -rf "$wine_work"
}

# wine_use_prefix FOLDER: the wine prefix of all following calls, set up on first use (about
# 10 s and 0.7 GB). Programs see the Linux root as drive Z:. Wine's menu builder is off from the
# start: it would put a desktop entry and a menu file for each Start-menu entry, the prefix's own
# and the installer's, into the host's ~/.local/share/applications and ~/.config/menus. Neither
# .NET nor Internet Explorer is wanted either (wine would offer to install them).
wine_use_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Setting up the wine prefix $WINEPREFIX"
        timeout 300 wineboot --init >/dev/null 2>&1 || true
        timeout 300 wineserver --wait || true
        [ -f "$WINEPREFIX/system.reg" ] || fail "wineboot could not set up $WINEPREFIX"
    fi
    # Wine links the user's Desktop, Documents and the like to the host's home; the prefix gets
    # folders of its own, so that what a program or an installer puts there stays in the prefix.
    local folder
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$folder" ]; then
            rm "$folder"
            mkdir "$folder"
        fi
    done
}

# wine_start: keeps the wine server of the prefix running across the following calls and warms it
# up; without that, wine's background services hold the first program's output open for about
# 100 s. Then applies the settings the tests rely on. wine_stop ends the server and with it every
# program of the prefix.
wine_start() {
    # A server that a run broken off left behind would keep the old display.
    timeout 60 wineserver -k 2>/dev/null || true
    wineserver -p
    timeout 120 wine cmd /c exit 0 >/dev/null 2>&1 || fail "wine's warm-up call did not end within 120 s"
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp -u "${wine_face_files[@]}" "$fonts/"
    # Without a window manager wine waits 2 s for every hidden managed window to be withdrawn;
    # unmanaged windows are drawn with wine's own frames, as on Windows.
    wine_registry "[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
\"Managed\"=\"N\"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
$wine_face_replacements"
}
wine_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        timeout 60 wineserver -k 2>/dev/null || true
    fi
}

# wine_registry TEXT: enters the keys and values of TEXT (a .reg file without its header).
wine_registry() {
    local file
    file=$(mktemp --suffix=.reg)
    printf 'REGEDIT4\n\n%s\n' "$1" >"$file"
    timeout 60 wine regedit /S "$(wine_path "$file")" >/dev/null 2>&1 || {
        rm -f "$file"
        fail "regedit could not enter $1"
    }
    rm -f "$file"
}

# wine_path PATH: the Windows name of a Linux path: on drive C: inside the prefix, else on Z:,
# where wine shows the Linux root.
wine_path() {
    local path drive=Z: drive_c
    path=$(realpath -m "$1")
    drive_c=$(realpath -m "$WINEPREFIX/drive_c")
    if [[ $path == "$drive_c"/* ]]; then
        drive=C:
        path=${path#"$drive_c"}
    fi
    echo "$drive${path//\//\\}"
}

# wine_dpi DPI: the screen resolution the next programs see (96 is Windows' default, 120 its 125 %).
wine_dpi() {
    local value
    value=$(printf 'dword:%08x' "$1")
    wine_registry "[HKEY_CURRENT_USER\\Control Panel\\Desktop]
\"LogPixels\"=$value

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
\"LogPixels\"=$value"
}

# wine_run SECONDS WHAT COMMAND...: runs a Windows program and ends it after SECONDS; a Qt program
# that misses its platform plugin waits for ever on a box. Its status is the program's.
wine_run() {
    local seconds=$1 what=$2 status=0
    shift 2
    timeout --kill-after=10 "$seconds" wine "$@" || status=$?
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then
        echo "wine: $what did not end within $seconds s" >&2
    fi
    return $status
}

# program_start FOLDER LOG COMMAND...: starts the Windows program COMMAND in FOLDER, in the
# background, and writes its output to LOG; program_pid is its process. It is ended after 120 s
# at the latest.
program_start() {
    local folder=$1 log=$2
    shift 2
    (cd "$folder" && wine_run 120 "$*" "$@") >"$log" 2>&1 &
    program_pid=$!
}

# program_quit WINDOW: chooses "Datei", "Beenden" in the program's window with the keyboard, waits
# for the program to end and its window to go; the status is the program's exit code. "Beenden"
# is the menu's last item: Up from the first one wraps to it, however many stand between.
program_quit() {
    local status=0 tries=0
    window_keys "$1" alt Down Up Return
    wait "$program_pid" || status=$?
    while timeout 5 xdotool getwindowname "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || return 1
        sleep 0.1
    done
    return $status
}
