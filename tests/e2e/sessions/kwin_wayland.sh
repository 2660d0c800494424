# KDE's compositor as a Wayland session without any X server of its own
# (kwin_wayland, no Xwayland), nested on an Xvfb that only shows its output
# and carries xdotool's pointer, with a session bus of its own. It offers its
# fake input (fake_pointer) to every client. DISPLAY stays the Xvfb's, for
# the test's tools; the program under test must run without it.
session_kind kwin-wayland "Xvfb dbus-daemon kwin_wayland" start_kwin_wayland

start_kwin_wayland() {
    E2E_SCREEN=${E2E_SCREEN:-1600x1200}
    start_xvfb
    start_session_bus
    # The binary carries a file capability (cap_sys_resource), which a
    # container may refuse to run; a copy carries none.
    cp "$(command -v kwin_wayland)" "$E2E_WORK/kwin_wayland"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_COMPOSE=Q "$E2E_WORK/kwin_wayland" --x11-display "$DISPLAY" \
        --width "${E2E_SCREEN%x*}" --height "${E2E_SCREEN#*x}" --socket wayland-orvalen --no-lockscreen \
        >"$E2E_WORK/kwin.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 20 test -S "$XDG_RUNTIME_DIR/wayland-orvalen" ||
        die "kwin_wayland did not start: $(tail -n 20 "$E2E_WORK/kwin.log")"
    export WAYLAND_DISPLAY=wayland-orvalen XDG_SESSION_TYPE=wayland
}
