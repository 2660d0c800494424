# weston, the reference compositor, with its Xwayland: a compositor with
# neither the layer shell nor a known care for an X11 window's place. Nested
# on an Xvfb larger than its output, which shows the output at its top-left
# corner and carries xdotool's pointer; without the panel, so that nothing of
# weston's own stands where it may put a window. DISPLAY stays the Xvfb's,
# for the test's tools; E2E_XWAYLAND names weston's X server, for the program
# under test.
session_kind weston "Xvfb weston Xwayland" start_weston

E2E_XWAYLAND=
E2E_WESTON_OUTPUT=1280x960

start_weston() {
    E2E_SCREEN=${E2E_SCREEN:-1400x1000}
    start_xvfb
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'background-color=0xff303030' \
        >"$E2E_WORK/weston.ini"
    weston --config="$E2E_WORK/weston.ini" --backend=x11-backend.so --use-pixman --width="${E2E_WESTON_OUTPUT%x*}" \
        --height="${E2E_WESTON_OUTPUT#*x}" --socket=wayland-orvalen --xwayland >"$E2E_WORK/weston.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 20 grep -q "xserver listening on display :" "$E2E_WORK/weston.log" ||
        die "weston did not start with its Xwayland: $(tail -n 20 "$E2E_WORK/weston.log")"
    wait_until 20 test -S "$XDG_RUNTIME_DIR/wayland-orvalen" || die "weston offers no Wayland display"
    export WAYLAND_DISPLAY=wayland-orvalen XDG_SESSION_TYPE=wayland
    E2E_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log" | head -n1)
}
