# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of our own and what it takes to look at a program's windows on it from outside:
# finding and waiting for a window (the program's main window among them), its size, typing into
# it, its picture. Sourced, after scripts/packages.sh, by the scripts that start the real program:
# scripts/package-test.sh and the Windows scripts (through scripts/windows.sh).

# The screen of every X server of ours: a laptop's, on which the window fits at its designed place
# at 96 and at 120 dpi.
x11_screen=1280x800x24

# display_start FOLDER: an X server of our own for the following calls (xvfb-run picks a free
# display and an auth cookie); display_stop ends it. -noreset keeps it as it is when its last
# client leaves.
display_start() {
    local info=$1/display
    rm -f "$info"
    xvfb-run -a -s "-screen 0 $x11_screen -noreset" \
        sh -c 'echo "$$ $DISPLAY $XAUTHORITY" >"$1.new" && mv "$1.new" "$1" && exec sleep 86400' \
        sh "$info" >/dev/null 2>&1 &
    display_runner=$!
    local tries=0
    until [ -s "$info" ]; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "Xvfb did not start within 30 s"
        sleep 0.1
    done
    read -r display_holder DISPLAY XAUTHORITY <"$info"
    export DISPLAY XAUTHORITY
}
display_stop() {
    if [ -n "${display_runner:-}" ]; then
        # xvfb-run ends its server once its command, the holder, has gone.
        kill "$display_holder" 2>/dev/null || true
        wait "$display_runner" 2>/dev/null || true
    fi
    display_holder='' display_runner=''
}

# window_find NAME SECONDS: the X window id of the visible window named exactly NAME, waiting up
# to SECONDS for it; nothing when there is none. A search of its own every fifth of a second
# rather than xdotool's --sync: that one gives up at once, with nothing, when a window it looks at
# goes away during the search, as wine's do while a box is being built.
window_find() {
    local deadline=$((SECONDS + $2)) found
    while :; do
        found=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$found" ] || [ $SECONDS -ge $deadline ]; then
            echo "$found"
            return
        fi
        sleep 0.2
    done
}

# window_size WINDOW: the window's width and height (its frame included), as "WIDTH HEIGHT".
window_size() {
    timeout 10 xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd ' '
}

# window_shot WINDOW FILE: a picture of the window (or of the whole screen: root).
window_shot() {
    timeout 20 import -window "$1" "$2" 2>/dev/null || fail "no picture of window $1"
}

# window_keys WINDOW KEY...: gives the window the keyboard and types the keys, one after another.
window_keys() {
    local window=$1 key
    shift
    timeout 10 xdotool windowfocus "$window" 2>/dev/null || fail "window $window takes no focus"
    for key in "$@"; do
        sleep 0.2
        timeout 10 xdotool key "$key" || fail "could not type $key"
    done
}

# program_window WHAT: program_window is the main window of the program just started (found by its
# title), waited for up to 60 s, with no error box beside it (the box carries the program's name as
# its title); WHAT names the start in a failure.
program_window() {
    local program_title
    program_title=$(product_fact WINDOW_TITLE)
    program_window=$(window_find "$program_title" 60)
    [ -n "$program_window" ] || fail "$1: no window '$program_title' within 60 s"
    sleep 1
    [ -z "$(window_find gradung 1)" ] || fail "$1: an error box beside the window"
}
