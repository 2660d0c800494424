# A bare X server, no window manager: the plain X11 path, and the ground
# the X11 window managers run on.
session_kind xvfb Xvfb start_xvfb

# Xvfb on a free display, E2E_SCREEN pixels (1280x800 unless set).
start_xvfb() {
    # -displayfd picks a free display and writes its number once it listens.
    # -noreset: without it the server resets whenever its last client leaves,
    # and a program that connects during the reset cannot open the display.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x800}x24" -noreset -nolisten tcp \
        3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 10 grep -q '^[0-9][0-9]*$' "$E2E_WORK/display" || die "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
    export DISPLAY=:$(cat "$E2E_WORK/display")
    wait_until 10 xdotool getdisplaygeometry >/dev/null 2>&1 || die "display $DISPLAY does not answer"
}
