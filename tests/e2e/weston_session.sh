#!/usr/bin/env bash
# The clock under weston, with weston's Xwayland there: weston offers
# neither the layer shell nor a known care for an X11 window's place (it
# placed an X11 clock itself and ignored its moves, so that the first drag
# moved nothing), so the clock is a native Wayland window, whatever the X
# server answers. weston places it; a drag, from the first, is weston's own
# move, exact; a double-click saves the place it started with, since a
# program never learns where weston put its window.
# Usage: weston_session.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v python3 >/dev/null || { log "missing tool: python3"; exit 1; }
e2e_init "$1" "$2" weston

# launch: the program of APP_DIR in weston's session, weston's Xwayland
# named to it, as a session names it.
launch() {
    env DISPLAY="$E2E_XWAYLAND" "$APP_DIR/orvalen" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# find_clock: sets X and Y to where weston shows the clock's title bar, on
# its output as the Xvfb shows it; false while it shows none.
find_clock() {
    import -window root "$E2E_WORK/screen.png" 2>/dev/null || return 1
    read -r X Y < <(python3 "$E2E_TESTS/find_picture.py" "$E2E_WORK/screen.png" "$E2E_ASSETS/title-bar.png" 283 14)
    [[ -n ${X:-} ]]
}

# title_bar_at X Y: the clock's title bar stands there, to the pixel.
title_bar_at() {
    E2E_FACE_SIZE="283 28"
    import -window root -crop "283x28+$1+$2" +repage "$E2E_WORK/face.png" 2>/dev/null &&
        region_is 0 0 title-bar.png 283 28 2>/dev/null
}

e2e_prepare place 1500 750 normal off on off
X= Y=
launch
check "weston shows the clock" wait_until 10 find_clock
log "weston placed the clock at $X,$Y"
check_eq "the clock is a native Wayland client" wayland-generic "$(qt_platform_of "$APP_PID")"
check "weston's X server answers" xdpyinfo -display "$E2E_XWAYLAND" >/dev/null
x0=$X y0=$Y
# weston hears the Xvfb's pointer once it has entered its output from
# outside.
pointer_to $((${E2E_SCREEN%x*} - 1)) $((${E2E_SCREEN#*x} - 1))
# Towards the middle of the output, wherever weston put it.
dx=50 dy=40
((x0 > ${E2E_WESTON_OUTPUT%x*} / 2)) && dx=-50
((y0 > ${E2E_WESTON_OUTPUT#*x} / 2)) && dy=-40
drag 1 $((x0 + 140)) $((y0 + 150)) $dx $dy
check "the first drag is weston's move of the clock, exact" wait_until 5 title_bar_at $((x0 + dx)) $((y0 + dy))
read -r x y <<<"$((x0 + dx + 140)) $((y0 + dy + 150))"
double_click_at "$x" "$y"
check_exit "a double-click ends the program" 0 5
check "having saved the place it started with" file_is "$APP_DIR/setting.dat" 1500 750 normal off on off

e2e_finish
