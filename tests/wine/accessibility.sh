#!/usr/bin/env bash
# What a screen reader in another process hears of orvalen.exe through
# Windows' accessibility interface: the clock's name and the face in words,
# which change at the minute and only then, its two actions, and the
# dialog's controls by the words painted beside them, applied by OK's
# press. Then the same without a mouse, by the keys alone. The wall clock
# stands still, and the script steps it.
# Usage: accessibility.sh ORVALEN_EXE ASSETS_FOLDER READER_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2"
Reader=$3

reader() { faked "$WINE_FAKETIME" "$WINELOADER" "$Reader" "$@" </dev/null 2>>"$E2E_WORK/reader.log"; }
tree_is() { output_is "$2" reader tree "$1"; }

# The program reads its wall clock from a file, which the script rewrites
# whole to step it.
Clock=$E2E_WORK/clock
set_clock() { echo "$1" >"$Clock.new" && mv "$Clock.new" "$Clock"; }
launch_stepped() {
    pointer_away
    env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$Clock" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 TZ=UTC "$WINELOADER" "$APP_DIR/orvalen.exe" \
        >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    APP_WID=
    wait_until 20 app_window_appeared || die "no window of the program appeared; stderr: $(cat "$APP_LOG.stderr")"
}

set_clock "2003-04-19 18:10:58"
e2e_prepare access
launch_stepped

Clock1810=$'client | Orvalen | 18:10, 2003/04/19, Sat
push button | open settings | Press | Shift+F10
push button | save and close | Press'
wait_until 10 tree_is clock "$Clock1810"
check_eq "the clock's name, the face in words, and its two actions" "$Clock1810" "$E2E_OUTPUT"

# A listener hears every change of the description while the wall clock
# steps through the last second of the minute, which turns the dial, into
# the next.
Heard=$E2E_WORK/heard
reader listen 30 >"$Heard" &
listener=$!
E2E_PIDS+=($listener)
wait_until 10 grep -q '^listening' "$Heard" || die "no listener: $(cat "$E2E_WORK/reader.log")"
set_clock "2003-04-19 18:10:59"
check "the dial shows second 59" wait_for_face "$APP_WID" 128 335 dial/118.png
check_eq "the seconds leave the words as they were" "$Clock1810" "$(reader tree clock)"
set_clock "2003-04-19 18:11:00"
check "the next minute changes them" wait_until 5 grep -q "18:11" "$Heard"
# A second for a change that should not come, not a wait for anything.
sleep 1
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null
check_eq "one change reached the listener, at the minute" "Orvalen: 18:11, 2003/04/19, Sat" \
    "$(grep -v '^listening' "$Heard" | tr -d '\r' | tr '\n' ';' | sed 's/;$//')"

check "the settings are opened by the clock's action" reader press clock "open settings"
check "the dialog shows" wait_until 10 has_other_window
dialog=$(other_windows | head -n1)
check_eq "below the clock" "353 622 295 171" "$(geometry "$dialog")"
check_eq "the dialog's controls by their words, and their state" 'dialog | Orvalen
radio button | ノーマルスタイル | checked | Check
radio button | スマートスタイル | Check
radio button | エンブレムスタイル | Check
check button | 戦争反対意思表示 | Check
check button | クロック表示 | checked | Uncheck
check button | am / pm 表示 | Check
push button | OK | Press' "$(reader tree dialog)"

# The smart style and 12-hour time, chosen and applied by the reader alone.
check "the smart style is picked" reader press dialog スマートスタイル
check "am/pm is ticked" reader press dialog "am / pm 表示"
checked() { reader tree dialog | grep -qxF "$1 | checked | $2"; }
check "the smart style shows as checked" wait_until 5 checked "radio button | スマートスタイル" Check
check "am/pm shows as ticked" wait_until 5 checked "check button | am / pm 表示" Uncheck
check_eq "nothing applied before OK" 283x386 "$(size_of "$APP_WID")"
check "OK is pressed" reader press dialog OK
check "OK closes the dialog" wait_until 10 no_dialog
check "OK applies the smart style" wait_until 5 size_is "$APP_WID" 283x104
check "with 12-hour time: 6 pm" wait_for_face "$APP_WID" 0 56 marks/pm-bright.png
words_are() { reader tree clock | head -n1 | grep -qxF "client | Orvalen | $1"; }
check "the words take the 12-hour form" wait_until 5 words_are "6:11 pm, 2003/04/19, Sat"

check "the clock's other action saves and closes it" reader press clock "save and close"
check_exit "it ends with status 0" 0 10
check "setting.dat holds the place and the choices, CR LF" file_is "$APP_DIR/setting.dat" 5295 3540 mini off on on

# Without a mouse: the clock, brought to the front as Alt+Tab does, opens
# the settings by Shift+F10; the Down arrow picks the smart style, Tab goes
# on through the boxes to OK, Space presses it. Return and Escape do
# nothing: the dialog is still there for Space.
e2e_prepare keys
launch_stepped
# Wine hands a window the keyboard only when Windows makes it the
# foreground window and the X focus is on it.
xdotool windowfocus --sync "$APP_WID"
check "the clock comes to the front" reader foreground
xdotool key shift+F10
check "Shift+F10 opens the settings" wait_until 10 has_other_window
dialog=$(other_windows | head -n1)
xdotool windowfocus --sync "$dialog"
xdotool key Down Tab Tab Tab Tab Return Escape
check_eq "Return and Escape leave it open" "$dialog" "$(other_windows | head -n1)"
xdotool key space
check "Space on OK applies and closes it" wait_until 10 no_dialog
check "the smart style, picked by the arrow key" wait_until 5 size_is "$APP_WID" 283x104
xdotool windowfocus --sync "$APP_WID"
reader foreground
xdotool key Menu
check "the Menu key opens the settings too" wait_until 10 has_other_window

e2e_finish
