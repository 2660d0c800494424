# KDE's window manager on X11 (kwin_x11), on Xvfb, with a session bus of
# its own for the services it starts.
session_kind kwin "Xvfb dbus-daemon kwin_x11" start_kwin

start_kwin() {
    start_xvfb
    start_session_bus
    QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$E2E_WORK/kwin.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 20 window_manager_is KWin || die "kwin_x11 did not start: $(tail -n 20 "$E2E_WORK/kwin.log")"
}
