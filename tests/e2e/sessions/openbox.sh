# openbox, a stacking window manager, on Xvfb.
session_kind openbox "Xvfb openbox" start_openbox

# openbox with its stock configuration (whatever the user's own is):
# Alt+F4 closes the focused window.
start_openbox() {
    start_xvfb
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    # The desktops are set up once it manages the screen.
    wait_until 10 xdotool get_num_desktops >/dev/null 2>&1 || die "openbox did not start: $(cat "$E2E_WORK/openbox.log")"
}
