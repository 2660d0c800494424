#!/usr/bin/env bash
# What a screen reader hears, over the accessibility bus: the clock's time,
# date and weekday, which change at the minute and only then, its two
# actions, and the dialog's controls by the words painted beside them,
# applied by the press action of OK. Then the same without a mouse, by the
# keys alone. The wall clock stands still, and the script steps it.
# Usage: accessibility.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
Helper=$(dirname "${BASH_SOURCE[0]}")/accessibility.py
# The system's Python, for which the distribution's bindings are built.
Python=/usr/bin/python3
Launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n1)
[[ -n $Launcher ]] || { log "at-spi-bus-launcher not found (package at-spi2-core)"; exit 1; }
"$Python" -c 'import pyatspi' 2>/dev/null || { log "pyatspi not found (package python3-pyatspi)"; exit 1; }
e2e_init "$1" "$2"

at_spi() { "$Python" "$Helper" "$@"; }

# The accessibility bus of the session, with assistive technology on, as a
# desktop has it while a screen reader runs; its settings stay in memory.
start_session_bus
GSETTINGS_BACKEND=memory "$Launcher" --launch-immediately >"$E2E_WORK/launcher.log" 2>&1 &
E2E_SESSION_PIDS+=($!)
wait_until 10 at_spi enable 2>/dev/null || die "no accessibility bus: $(cat "$E2E_WORK/launcher.log")"

# The program reads its wall clock from a file, which the script rewrites
# whole to step it.
Clock=$E2E_WORK/clock
set_clock() { echo "$1" >"$Clock.new" && mv "$Clock.new" "$Clock"; }
set_clock "2003-04-19 18:10:58"
e2e_prepare access
e2e_launch "2003-04-19 18:10:58" env -u FAKETIME FAKETIME_TIMESTAMP_FILE="$Clock" FAKETIME_NO_CACHE=1

description_is() { [[ $(at_spi description "$APP_PID" 2>/dev/null) == "$1" ]]; }
check "the clock tells the time, date and weekday" wait_until 5 description_is "18:10, 2003/04/19, Sat"
log "the clock, as a screen reader sees it:"
at_spi tree "$APP_PID" | tee "$E2E_WORK/clock-tree" >&2
# Qt's bridge calls a window a frame, or from later versions a window.
check "the clock is a window named by its title" grep -qE "^  (frame|window) \| Orvalen \| 18:10" "$E2E_WORK/clock-tree"
check "it offers to open the settings and to save and close" \
    grep -qE "^  (frame|window) \| Orvalen \| .* \| actions: open settings, save and close$" "$E2E_WORK/clock-tree"

# A listener hears every change of a description while the wall clock steps
# through the last second of the minute, which turns the dial, into the next.
# It stops a second after the change, or at the latest after half a minute.
Heard=$E2E_WORK/heard
"$Python" "$Helper" listen "$APP_PID" 30 >"$Heard" 2>"$E2E_WORK/listen.log" &
listener=$!
E2E_PIDS+=($listener)
wait_until 5 grep -q '^listening$' "$Heard" || die "no listener: $(cat "$E2E_WORK/listen.log")"
set_clock "2003-04-19 18:10:59"
check "the dial shows second 59" wait_for_face "$APP_WID" 128 335 dial/118.png
check "the seconds leave the words as they were" description_is "18:10, 2003/04/19, Sat"
set_clock "2003-04-19 18:11:00"
check "the next minute changes them" wait_until 3 description_is "18:11, 2003/04/19, Sat"
wait_until 5 grep -q "18:11" "$Heard" || fail "the listener heard no change to 18:11 within 5 s"
# A second for a change that should not come, not a wait for anything.
sleep 1
kill "$listener" 2>/dev/null
wait "$listener"
check_eq "one change reached the listener, at the minute" "Orvalen: 18:11, 2003/04/19, Sat" \
    "$(grep -v '^listening$' "$Heard" | tr '\n' ';' | sed 's/;$//')"

check "the settings are opened by the clock's action" at_spi press "$APP_PID" Orvalen "open settings"
check "the dialog shows" wait_until 3 has_other_window
dialog=$(other_windows | head -n1)
check_eq "below the clock" "353 622 295 171" "$(geometry "$dialog")"
log "with the dialog open:"
at_spi tree "$APP_PID" | tee "$E2E_WORK/dialog-tree" >&2
while IFS= read -r control; do
    check "the dialog has a $control" grep -qF "$control |" "$E2E_WORK/dialog-tree"
done <<'EOF2'
dialog | Orvalen
radio button | ノーマルスタイル
radio button | スマートスタイル
radio button | エンブレムスタイル
check box | 戦争反対意思表示
check box | クロック表示
check box | am / pm 表示
push button | OK
EOF2

# The smart style and 12-hour time, chosen and applied through the bus alone.
check "the smart style is picked" at_spi press "$APP_PID" スマートスタイル Toggle
check "am/pm is ticked" at_spi press "$APP_PID" "am / pm 表示" Toggle
check_eq "nothing applied before OK" 283x386 "$(size_of "$APP_WID")"
check "OK is pressed" at_spi press "$APP_PID" OK Press
check "OK closes the dialog" wait_until 3 no_dialog
check_eq "OK applies the smart style" 283x104 "$(size_of "$APP_WID")"
check "with 12-hour time: 6 pm" wait_for_face "$APP_WID" 0 56 marks/pm-bright.png
check "the words take the 12-hour form" wait_until 3 description_is "6:11 pm, 2003/04/19, Sat"
log "after OK:"
at_spi tree "$APP_PID" >&2

# Without a mouse: the Menu key on the clock opens the settings; in the
# dialog the arrows pick a style, Tab goes on through the boxes to OK, and
# Space presses it. Return, Escape and Enter on OK do nothing: the dialog
# is still there to take the am/pm box's change after them.
xdotool windowfocus --sync "$APP_WID"
xdotool key Menu
check "the Menu key opens the settings" wait_until 3 has_other_window
dialog=$(other_windows | head -n1)
check "the dialog has the keyboard" wait_until 3 focus_is "$dialog"
xdotool key Down Tab Tab Tab Tab Return Escape KP_Enter shift+Tab space Tab space
check "Space on OK applies and closes it" wait_until 3 no_dialog
check_eq "the emblem style, picked by the arrow key" 283x285 "$(size_of "$APP_WID")"
xdotool windowfocus --sync "$APP_WID"
xdotool key shift+F10
check "Shift+F10 opens the settings too" wait_until 3 has_other_window

check "the clock's other action saves and closes it" at_spi press "$APP_PID" Orvalen "save and close"
check_exit "it ends" 0 5
check "setting.dat holds the emblem style, the am/pm box unticked after Return, Escape and Enter" \
    file_is "$APP_DIR/setting.dat" 5295 3540 emblem off on off

e2e_finish
