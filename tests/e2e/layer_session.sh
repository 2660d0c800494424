#!/usr/bin/env bash
# The clock as a layer surface under sway, headless, with or without its
# Xwayland: it stands exactly where it was put, to the pixel of a screenshot
# of the compositor's own (grim), keeps its place while the strip slides out
# and in, follows a drag exactly, saves where it stands and starts there
# again; a second output takes a clock dragged onto it, a panel's exclusive
# zone does not push it, and the dialog opens below it.
# Usage: layer_session.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE REMOTE_POINTER_TOOL SEAT_POINTER_TOOL
#        sway|sway-no-x11
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v grim >/dev/null || { log "missing tool: grim"; exit 1; }
# A bar of 30 pixels along the top, which keeps windows below it.
Panel=30
E2E_SWAY_PANEL=$Panel e2e_init "$1" "$2" "$7"
SeatPointer=$6
Face="283 386"

# launch: runs the program of APP_DIR as the session's user, without
# waiting for a window: a layer surface is none that a window list names.
# Its real clock: only the pictures that do not change are compared.
launch() {
    "${E2E_AS_USER[@]}" "$APP_DIR/orvalen" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# grab X Y W H: the compositor's own picture of that part of the desktop,
# for region_is to read. The pointer shows in it: it is parked away from
# what a check looks at.
grab() {
    E2E_FACE_SIZE="$3 $4"
    grim -g "$1,$2 $3x$4" "$E2E_WORK/face.png" 2>"$E2E_WORK/grim.log"
}

# title_bar_at X Y: the clock's title bar stands there, to the pixel.
title_bar_at() { grab "$1" "$2" 283 28 && region_is 0 0 title-bar.png 283 28 2>/dev/null; }
face_at() { title_bar_at "$@"; }

# stands_at X Y: waits for the title bar there.
stands_at() { wait_until 5 title_bar_at "$1" "$2"; }

# strip_at X Y: the reveal strip shows below a face standing at X, Y, from
# its second column.
strip_at() { grab "$1" $(($2 + ${Face#* })) 283 21 && region_is 1 0 reveal-strip.png 282 21 2>/dev/null; }
no_strip_at() { ! strip_at "$@"; }

# dialog_at X Y: the dialog's painted heading stands there, above its controls.
dialog_at() { grab "$1" "$2" 294 55 && region_is 0 0 dialog-background.png 294 55 2>/dev/null; }
no_dialog_at() { ! dialog_at "$@"; }

# The program's windows in sway's tree: a layer surface is none.
sway_views() { swaymsg -t get_tree | jq --argjson pid "$APP_PID" '[.. | objects | select(.pid? == $pid)] | length'; }

remote_pointer_start "$SeatPointer"
e2e_prepare place 1500 750 normal off on off
launch
check "a saved place 100,50 is where the title bar stands" stands_at 100 50
check_eq "the clock is a Wayland client" wayland-generic "$(qt_platform_of "$APP_PID")"
check_eq "and no window of sway's" 0 "$(sway_views)"

# The strip slides out below the face and in again, and the clock stays.
move_in_steps 300 200 310 210 2
check "a move over the clock brings the strip out" wait_until 3 strip_at 100 50
check "the clock stays while the strip is out" title_bar_at 100 50
check "the strip goes in after about five seconds" wait_until 8 no_strip_at 100 50
check "and the clock stays" title_bar_at 100 50

drag 1 240 200 137 91
check "a drag of +137,+91 moves it exactly" stands_at 237 141
saves 237 141 "the dragged place" $((237 * 15)) $((141 * 15)) normal off on off

launch
check "the next start stands there" stands_at 237 141

# The dialog opens below the clock, as the strip's click leaves it.
move_in_steps 300 250 304 254 2
check "the strip comes out for the dialog" wait_until 3 strip_at 237 141
click_at 300 $((141 + ${Face#* } + 10))
pointer_to 1000 1000
check "the strip's click opens the dialog below the clock" wait_until 5 dialog_at 237 $((141 + ${Face#* }))
# Dragged by its background, beside its heading, it follows to the pixel.
drag 1 $((237 + 200)) $((141 + ${Face#* } + 30)) 50 30
pointer_to 1000 1000
check "the dialog follows a drag of its background" wait_until 5 dialog_at 287 $((141 + ${Face#* } + 30))
click_at $((287 + ${DialogOk% *})) $((141 + ${Face#* } + 30 + ${DialogOk#* }))
pointer_to 1000 1000
check "OK closes it" wait_until 5 no_dialog_at 287 $((141 + ${Face#* } + 30))

# A second output to the right of the first takes a clock dragged onto it.
swaymsg create_output >/dev/null && swaymsg output HEADLESS-2 resolution 1024x768 position 1600 0 >/dev/null ||
    die "sway made no second output"
drag 1 300 200 $((1700 - 237)) $((100 - 141))
check "a clock dragged onto the second output stands there" stands_at 1700 100
saves 1700 100 "the place on the second output" $((1700 * 15)) $((100 * 15)) normal off on off
launch
check "the next start stands on the second output" stands_at 1700 100
# That output moved away to the right, no output shows the clock: it
# comes back to its first place.
swaymsg output HEADLESS-2 position 3000 0 >/dev/null || die "sway did not move its second output"
check "a clock that no output shows comes back to its first place" stands_at 353 236
kill "$APP_PID"

# The panel's exclusive zone, which keeps windows below it, does not push
# the clock down by its height.
e2e_prepare panel 10500 3540 normal off on off
launch
check "the panel's zone does not push the clock" stands_at 700 236

# What a screen reader hears: the clock draws its own surface, which is no
# window of Qt's, yet the reader finds it by Qt's, with its words and its
# two actions. The reader and its bus are the session user's.
kill "$APP_PID"
Launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n1)
[[ -n $Launcher ]] || die "at-spi-bus-launcher not found (package at-spi2-core)"
cp "$(dirname "${BASH_SOURCE[0]}")/accessibility.py" "$E2E_WORK/accessibility.py"
chmod 644 "$E2E_WORK/accessibility.py"
"${E2E_AS_USER[@]}" dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/reader-bus" \
    --print-address=3 3>"$E2E_WORK/reader-bus" 2>"$E2E_WORK/reader-bus.log" &
E2E_SESSION_PIDS+=($!)
wait_until 10 grep -q . "$E2E_WORK/reader-bus" || die "no session bus: $(cat "$E2E_WORK/reader-bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_WORK/reader-bus")
GSETTINGS_BACKEND=memory "${E2E_AS_USER[@]}" "$Launcher" --launch-immediately >"$E2E_WORK/launcher.log" 2>&1 &
E2E_SESSION_PIDS+=($!)
at_spi() { "${E2E_AS_USER[@]}" /usr/bin/python3 "$E2E_WORK/accessibility.py" "$@"; }
wait_until 10 at_spi enable 2>/dev/null || die "no accessibility bus: $(cat "$E2E_WORK/launcher.log")"
e2e_prepare reader 1500 750 normal off on off
launch
reader_hears() { at_spi tree "$APP_PID" 2>/dev/null | grep -qE "^  (frame|window) \| Orvalen \| [0-9]+:[0-9]{2}, .* \| actions: open settings, save and close$"; }
check "a screen reader finds the clock, its words and its two actions" wait_until 10 reader_hears

e2e_finish
