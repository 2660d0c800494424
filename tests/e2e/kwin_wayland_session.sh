#!/usr/bin/env bash
# The clock under KWin's Wayland session without any X server (kwin_wayland
# nested on an Xvfb, which only shows its output): a layer surface, as under
# sway, since KWin offers the layer shell and no X server answers. It stands
# where it was saved, to the pixel of KWin's output; a drag moves it
# exactly, whether the pointer moves as a mouse does (relative motion), in
# equal steps (whose last one Qt used to drop, KWin giving the same
# surface-local position for each), or as a tablet or a virtual machine's
# pointer does (absolute positions, which KWin tells with no relative
# motion: the clock then learnt sway's rule, and a drag went half the way).
# It saves where it stands and starts there again.
# Usage: kwin_wayland_session.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE REMOTE_POINTER_TOOL
#        FAKE_POINTER_TOOL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" kwin-wayland
FakePointer=$6

# launch: runs the program of APP_DIR in KWin's session, without the Xvfb's
# DISPLAY, and without waiting for a window: a layer surface is none that a
# window list names.
launch() {
    env -u DISPLAY "$APP_DIR/orvalen" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# grab X Y W H: that part of KWin's output, as the Xvfb shows it, for
# region_is to read.
grab() {
    E2E_FACE_SIZE="$3 $4"
    import -window root -crop "$3x$4+$1+$2" +repage "$E2E_WORK/face.png" 2>/dev/null
}

# title_bar_at X Y: the clock's title bar stands there, to the pixel.
title_bar_at() { grab "$1" "$2" 283 28 && region_is 0 0 title-bar.png 283 28 2>/dev/null; }
face_at() { title_bar_at "$@"; }
stands_at() { wait_until 5 title_bar_at "$1" "$2"; }

# absolute_to X Y: the pointer at a place, as an absolute pointer moves.
absolute_to() { remote_pointer abs "$1" "$2" && E2E_POINTER_X=$1 E2E_POINTER_Y=$2; }

# The drag of pointer.sh, made by an absolute pointer.
absolute_drag() {
    local x0=$1 y0=$2 dx=$3 dy=$4 i
    absolute_to "$x0" "$y0"
    sleep 0.05
    button_down 1
    sleep 0.05
    for ((i = 1; i <= 8; i++)); do
        absolute_to $((x0 + dx * i / 8)) $((y0 + dy * i / 8))
        sleep 0.02
    done
    sleep 0.05
    button_up 1
    sleep $NoDoubleClickSeconds
}

# steps_drag X0 Y0 DX DY N: a drag of N equal relative steps.
steps_drag() {
    local x=$1 y=$2 i
    pointer_to "$x" "$y"
    sleep 0.05
    button_down 1
    sleep 0.05
    for ((i = 1; i <= $5; i++)); do
        pointer_to $((x + $3 * i)) $((y + $4 * i))
        sleep 0.02
    done
    sleep 0.05
    button_up 1
    sleep $NoDoubleClickSeconds
}

# KWin takes clients, and offers them its fake input, a moment after its
# socket is there.
fake_input_offered() { "$FakePointer" </dev/null 2>/dev/null; }
wait_until 20 fake_input_offered || die "KWin offers no fake input: $(tail -n 20 "$E2E_WORK/kwin.log")"
remote_pointer_start "$FakePointer"
e2e_prepare place 1500 750 normal off on off
launch
check "a saved place 100,50 is where the title bar stands" stands_at 100 50
check_eq "the clock is a Wayland client" wayland-generic "$(qt_platform_of "$APP_PID")"
# Each fault showed in a clock that had learnt nothing yet: the first drag
# of each start is the one that matters.
absolute_drag 240 200 137 91
check "an absolute pointer's drag of +137,+91 moves it exactly" stands_at 237 141
saves 237 141 "the absolute pointer's place" 3555 2115 normal off on off

launch
check "the next start stands there" stands_at 237 141
steps_drag 300 250 16 16 6
check "a drag of six equal steps of +16,+16 moves it all the way" stands_at 333 237
drag 1 400 300 137 91
check "a mouse's drag of +137,+91 moves it exactly" stands_at 470 328
saves 470 328 "the mouse's place" $((470 * 15)) $((328 * 15)) normal off on off

launch
check "the next start stands there too" stands_at 470 328
kill "$APP_PID"

e2e_finish
