#!/usr/bin/env bash
# The clock under cage, a kiosk compositor, headless, with its Xwayland
# there: cage offers neither the layer shell nor a known care for an X11
# window's place, so the clock is a native Wayland window, whatever the X
# server answers. Through cage's Xwayland, cage showed a frozen frame of the
# face (its own fault, not the clock's); as a Wayland window the face is
# drawn whole, to the pixel of cage's own screenshot (grim).
# Usage: cage_session.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" cage

# grab: cage's picture of the face at its output's top-left corner, where
# cage puts the one window it shows.
grab() {
    E2E_FACE_SIZE="283 386"
    grim -g "0,0 283x386" "$E2E_WORK/face.png" 2>"$E2E_WORK/grim.log"
}
face_shows() { grab && region_is 32 320 large-digits/8.png 2>/dev/null; }

e2e_prepare place 1500 750 normal off on off
# The wall clock frozen at the clock's example second, as every face test has it.
start_cage_with env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME="2003-04-19 18:10:39" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    TZ=UTC "$APP_DIR/orvalen"
wait_until 10 test -n "$(cage_program)" || die "cage runs no program: $(tail -n 20 "$E2E_WORK/cage.log")"
APP_PID=$(cage_program)
check "the face shows" wait_until 10 face_shows
check_eq "the clock is a native Wayland client" wayland-generic "$(qt_platform_of "$APP_PID")"
check "cage's X server was there to take it" grep -q '^DISPLAY=:' <(tr '\0' '\n' <"/proc/$APP_PID/environ")
check_slots "the face drawn whole" <"$E2E_TESTS/saturday.slots"
check "it stays up" still_running 1

e2e_finish
