#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its tests for 64-bit Windows (MinGW-w64, debug, warnings as errors)
# against the Qt for Windows of scripts/windows-qt.sh, which is built first on a machine that has
# none yet (once), and runs them under wine on an X server of its own:
#   1. what Windows makes of the program's resources: the icon, the manifest, common controls 6;
#   2. the core suite and the progress suite;
#   3. the window suite on Qt's windows platform, its layout and placement cases once more at
#      120 dpi, and its frames at 144 and 168 dpi;
#   4. the real gradung.exe as a user starts it: in the word list's folder, at 96 and at 120 dpi,
#      its main window appears at the design's size scaled, answers a click on "Frage", opens
#      Windows' own file box on Strg+O (which the window suite, driving Qt's, cannot show) and
#      reads the list chosen in it, opens the rules box on Alt+H, R, asks with each article in
#      every case (chosen by the menu's letters), records an answer in %APPDATA%\Gradung and
#      shows it in the Lernstand box on Strg+L, and ends with exit code 0 on "Beenden"; in a
#      folder without a list it shows the error box, after whose OK the window opens;
#   5. gradung.exe left no Qt settings (HKCU\Software\QtProject), which Qt's file box writes.
# The pictures taken of the window are kept in build/windows/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/windows.sh

ensure_packages "${GRADUNG_WINDOWS_BUILD_PACKAGES[@]}" "${GRADUNG_WINDOWS_RUN_PACKAGES[@]}"

root=$PWD
build=$root/build/windows
windows_googletest
windows_configure windows
cmake --build --preset windows

program=$build/src/app/gradung.exe
shots=$build/screenshots
mkdir -p "$shots"
wine_session "$root/build/windows-wine"
work=$wine_work
echo "Running the Windows programs under $(wine --version)"

echo "== The program's Windows resources"
wine_run 60 "the resource check" "$build/tests/windows/gradung_resource_probe.exe" \
    "$(wine_path "$program")"

echo "== The core suite"
(cd "$build/tests/core" && wine_run 300 "the core suite" gradung_core_tests.exe --gtest_brief=1)

# Its runner starts itself as writers that write side by side and are killed.
echo "== The progress suite"
(cd "$build/tests/progress" && wine_run 300 "the progress suite" gradung_progress_tests.exe \
    --gtest_brief=1)

# Qt's QT_* variables do not pass into wine; WINEQT_* become them inside.
echo "== The window suite"
wine_dpi 96
(cd "$build/tests/gui" && WINEQT_QPA_PLATFORM=windows \
    wine_run 300 "the window suite" gradung_gui_tests.exe --gtest_brief=1)
echo "== The window's layout and placement at 120 dpi"
wine_dpi 120
(cd "$build/tests/gui" && WINEQT_QPA_PLATFORM=windows GRADUNG_EXPECTED_PIXEL_RATIO=1.25 \
    wine_run 120 "the layout and placement cases at 120 dpi" gradung_gui_tests.exe \
    --gtest_brief=1 --gtest_filter='*Layout*:OnScreen.*')

echo "== The window's frames at 144 and 168 dpi"
for dpi in 144 168; do
    wine_dpi "$dpi"
    (cd "$build/tests/gui" && WINEQT_QPA_PLATFORM=windows \
        GRADUNG_EXPECTED_PIXEL_RATIO=$(awk "BEGIN { print $dpi / 96 }") \
        wine_run 120 "the frames at $dpi dpi" gradung_gui_tests.exe --gtest_brief=1 \
        --gtest_filter='LayoutFrames.*')
done

# The real program, watched from outside.

# box_open WINDOW TITLE FAILURE KEY...: the keys, typed into WINDOW, open a box whose title matches
# the pattern TITLE, or the script fails with FAILURE; box is the box's window. Windows' file box
# has taken more than 30 s (up to 90) to appear while other builds kept the machine busy.
box_open() {
    local window=$1 title=$2 failure=$3
    shift 3
    window_keys "$window" "$@"
    box=$(window_find "$title" 120)
    [ -n "$box" ] || fail "$failure"
}

# box_close TITLE FAILURE: Escape closes the box of box_open, or the script fails with FAILURE.
box_close() {
    window_keys "$box" Escape
    box_close_wait "$@"
}
# box_close_wait TITLE FAILURE: waits for the box of box_open to close.
box_close_wait() {
    local tries=0
    while [ -n "$(window_find "$1" 1)" ]; do
        tries=$((tries + 1))
        [ $tries -lt 20 ] || fail "$2"
    done
}

# ask_question WINDOW X Y SHOT WHERE: a click at X, Y on "Frage" of WINDOW asks a question, which
# then is the picture SHOT, or the script fails saying WHERE; changed is how many pixels it
# changed. The question shows the positive, its number and the caption "Antwort": some hundred
# pixels; a busy machine may take a while to draw them.
ask_question() {
    local window=$1 x=$2 y=$3 shot=$4 where=$5 tries=0
    window_shot "$window" "$work/before.png"
    timeout 10 xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "no click"
    while :; do
        sleep 0.5
        window_shot "$window" "$shot"
        changed=$(compare -metric AE "$work/before.png" "$shot" null: 2>&1 || true)
        changed=${changed%%[^0-9]*}
        [ "${changed:-0}" -le 200 ] || break
        tries=$((tries + 1))
        [ $tries -lt 20 ] || fail "a click on 'Frage' $where changed only ${changed:-0} pixels"
    done
}

# The window's client area by design, at 120 dpi.
design_width=$(product_fact DESIGN_WIDTH)
design_height=$(product_fact DESIGN_HEIGHT)

# check_window DPI: the window at DPI in the list's folder, at the design's size (that of
# cmake/Product.cmake at 120 dpi below the menu bar, with the frame, caption bar and menu bar of wine's own drawing around
# it), and a click on "Frage" (design: 789, 346, 94 × 31) that changes what it shows.
check_window() {
    local dpi=$1 window changed
    wine_dpi "$dpi"
    program_start "$root/data" "$work/window-$dpi.log" "$program"
    program_window "in the list's folder at $dpi dpi"
    window=$program_window

    local width height client_width=$((design_width * dpi / 120))
    local client_height=$((design_height * dpi / 120))
    read -r width height < <(window_size "$window")
    echo "At $dpi dpi the window is $width × $height with its frame" \
        "(client area $client_width × $client_height by design)"
    if [ "$width" -lt "$client_width" ] || [ "$width" -gt $((client_width + 16)) ] ||
        [ "$height" -lt $((client_height + 30)) ] || [ "$height" -gt $((client_height + 90)) ]; then
        fail "at $dpi dpi the window is $width × $height, not the design's size"
    fi
    local frame=$(((width - client_width) / 2))
    local x=$((frame + 836 * dpi / 120))
    local y=$((height - frame - client_height + 3615 * dpi / 1200))

    ask_question "$window" "$x" "$y" "$shots/question-$dpi-dpi.png" "at $dpi dpi"
    echo "A click on 'Frage' changed $changed pixels of the window"

    # The file box "Wortliste öffnen": xdotool's patterns go by bytes, and the ö has two.
    box_open "$window" "Wortliste .*ffnen" "at $dpi dpi Strg+O opened no file box" ctrl+o
    window_shot root "$shots/file-box-$dpi-dpi.png"
    box_close "Wortliste .*ffnen" "at $dpi dpi Escape left the file box open"
    echo "Strg+O opened Windows' file box, and Escape closed it"
    # A list chosen in it is read: a new test starts, and the explanation box names the list.
    window_shot "$window" "$work/before.png"
    box_open "$window" "Wortliste .*ffnen" "at $dpi dpi Strg+O opened no file box" ctrl+o
    timeout 10 xdotool type --delay 20 adjektive.txt && timeout 10 xdotool key Return ||
        fail "could not type into the file box"
    box_close_wait "Wortliste .*ffnen" "at $dpi dpi Return left the file box open"
    window_shot "$window" "$shots/list-opened-$dpi-dpi.png"
    changed=$(compare -metric AE "$work/before.png" "$shots/list-opened-$dpi-dpi.png" null: 2>&1 || true)
    changed=${changed%%[^0-9]*}
    [ "${changed:-0}" -gt 200 ] ||
        fail "at $dpi dpi the list chosen in the file box changed only ${changed:-0} pixels"
    echo "The list chosen in it was read ($changed pixels of the window changed)"

    # Hilfe › Regeln by its underlined letters, whole on the screen.
    box_open "$window" "Regeln der Gradung" "at $dpi dpi Alt+H, R opened no rules box" alt+h r
    local screen_width screen_height
    IFS=x read -r screen_width screen_height _ <<<"$x11_screen"
    read -r width height < <(window_size "$box")
    [ "$width" -le "$screen_width" ] && [ "$height" -le "$screen_height" ] ||
        fail "at $dpi dpi the rules box is $width × $height, larger than the screen"
    window_shot root "$shots/rules-box-$dpi-dpi.png"
    box_close "Regeln der Gradung" "at $dpi dpi Escape left the rules box open"
    echo "Alt+H, R opened the rules box ($width × $height), and Escape closed it"

    # A question with each article in every case, chosen by the underlined letters of
    # "Einstellungen › Gradungsformen" and asked from "Datei › Neu" on: the pictures show the
    # article field's longest kind of text.
    local mode letter
    for mode in definite:m possessive:p none:o; do
        letter=${mode#*:}
        mode=${mode%:*}
        window_keys "$window" alt+e g "$letter" alt+d n
        sleep 1 # for "Neu" to be drawn before the picture the click is compared with
        ask_question "$window" "$x" "$y" "$shots/question-$mode-$dpi-dpi.png" \
            "at $dpi dpi with the $mode article in every case"
    done
    echo "A question asked with each article in every case"
    # The answer to the last of them, typed after the pause that keeps a double click from
    # answering, is written into the learner's progress in %APPDATA% before the verdict shows;
    # Strg+L shows it.
    touch "$work/before-answer-$dpi"
    sleep 1
    window_keys "$window" x Return Return
    tries=0
    until [ -n "$(find "$progress_folder" -maxdepth 1 -name 'lernstand.sqlite*' \
        -newer "$work/before-answer-$dpi" 2>/dev/null)" ]; do
        tries=$((tries + 1))
        [ $tries -lt 40 ] || fail "at $dpi dpi an answer left nothing in $progress_folder"
        sleep 0.5
    done
    echo "The answer was recorded in $progress_folder"
    box_open "$window" "Lernstand" "at $dpi dpi Strg+L opened no Lernstand box" ctrl+l
    read -r width height < <(window_size "$box")
    [ "$width" -le "$screen_width" ] && [ "$height" -le "$screen_height" ] ||
        fail "at $dpi dpi the Lernstand box is $width × $height, larger than the screen"
    sleep 1 # mapped is not yet drawn
    window_shot root "$shots/progress-box-$dpi-dpi.png"
    box_close "Lernstand" "at $dpi dpi Escape left the Lernstand box open"
    echo "Strg+L opened the Lernstand box ($width × $height), and Escape closed it"
    program_quit "$window" || fail "at $dpi dpi the program ended with $? after Beenden"
}

# Where the program keeps the learner's progress: %APPDATA%\Gradung, as Windows (wine) names it.
appdata=$(wine cmd /c echo %APPDATA% | tr -d '\r')
progress_folder=$(winepath -u "$appdata" | tr -d '\r')/Gradung

# Where Qt's file box keeps its state, which the window suite's Qt box wrote; it goes, so that the
# end can tell whether gradung.exe with Windows' own box writes it.
qt_settings='HKCU\Software\QtProject'
wine_run 60 "reg delete" reg delete "$qt_settings" /f >/dev/null 2>&1 || true

echo "== gradung.exe in the word list's folder"
check_window 96
check_window 120

echo "== gradung.exe without a word list"
wine_dpi 96
mkdir "$work/empty"
program_start "$work/empty" "$work/missing-list.log" "$program"
box=$(window_find gradung 60)
[ -n "$box" ] || fail "no error box 'gradung' without a list within 60 s"
title=$(product_fact WINDOW_TITLE)
[ -z "$(window_find "$title" 1)" ] || fail "the window opened before the error box was answered"
window_shot "$box" "$shots/error-box.png"
window_keys "$box" Return
window=$(window_find "$title" 30)
[ -n "$window" ] || fail "no window '$title' after OK in the error box"
program_quit "$window" || fail "after the error box the program ended with $? after Beenden"
echo "The error box came, and OK opened the window. Pictures: $shots"

echo "== What the programs left in the registry"
if wine_run 60 "reg query" reg query "$qt_settings" >"$work/qt-settings.log" 2>&1; then
    fail "the file boxes wrote $qt_settings: $(tr -d '\r' <"$work/qt-settings.log")"
fi
echo "No $qt_settings after the file boxes of gradung.exe"
