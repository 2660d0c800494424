#!/usr/bin/env bash
# Under openbox: the clock shows without taking the keyboard from the window
# the user types in, and Alt+F4 on it ends it at once, with status 0, leaving
# no window behind and setting.dat byte for byte as it was.
# Usage: close_focus.sh ORVALEN_BINARY ASSETS_FOLDER ...
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" openbox
command -v xev >/dev/null || die "missing tool: xev"
Time="2003-04-19 18:10:39"

# The window xev made with -name Typing, in $typing.
typing_window_appeared() {
    typing=$(xdotool search --onlyvisible --name '^Typing$' 2>/dev/null | head -n1)
    [[ -n $typing ]]
}

# A window the user types in, which openbox gives the keyboard as it maps it.
xev -name Typing -geometry 300x200+800+100 >/dev/null 2>&1 &
E2E_PIDS+=($!)
typing=
wait_until 5 typing_window_appeared || die "no window to type in appeared"
check "the window to type in has the keyboard" wait_until 3 focus_is "$typing"

e2e_start close "$Time" 1500 750 normal off on off
cp "$APP_DIR/setting.dat" "$E2E_WORK/setting.before"
check "the clock shows" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check "the clock leaves the keyboard where it was" focus_is "$typing"
check_eq "and the active window too" "$typing" "$(xdotool getactivewindow 2>/dev/null)"

xdotool windowactivate "$APP_WID" 2>/dev/null
check "the clock takes the keyboard when the user gives it" wait_until 3 focus_is "$APP_WID"
# openbox's Alt+F4 closes the window it holds active, which it may name a
# moment after the keyboard moved.
wait_until 3 active_is "$APP_WID" || fail "openbox did not name the clock the active window"
xdotool key alt+F4
check_exit "Alt+F4 ends the clock at once, with status 0" 0 2
check "no window of the clock is left" test -z "$(xdotool search --name '^Orvalen$' 2>/dev/null)"
check "setting.dat is as it was, byte for byte" cmp -s "$E2E_WORK/setting.before" "$APP_DIR/setting.dat"
check "nothing on standard error" silent "$APP_LOG.stderr"

e2e_finish
