# i3, a tiling window manager, on Xvfb.
session_kind i3 "Xvfb i3 i3-msg jq" start_i3

# i3 with a configuration of the test's own: no bar, no autostart. Its
# first line says which version of i3's format it is in; without it i3 takes
# the file for an old one and starts a bar after all.
start_i3() {
    start_xvfb
    printf '%s\n' '# i3 config file (v4)' 'font pango:DejaVu Sans 8' >"$E2E_WORK/i3.config"
    i3 -c "$E2E_WORK/i3.config" >"$E2E_WORK/i3.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 10 window_manager_is i3 || die "i3 did not start: $(cat "$E2E_WORK/i3.log")"
}
