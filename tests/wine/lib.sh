# The end-to-end helpers of tests/e2e/lib.sh, for orvalen.exe under Wine on
# Xvfb: one Wine prefix for the script, its server kept running, the whole
# of Wine under the frozen wall clock, the clock's windows found by their
# exact name.
#
# A script sources this file, calls wine_e2e_init PROGRAM ASSETS [SESSION]
# (a bare Xvfb unless told a kind of session in tests/e2e/sessions/), and
# ends with e2e_finish.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"

WINE_FAKETIME="2003-04-19 18:10:39"

wine_e2e_init() {
    e2e_init "$1" "$2" "${3:-xvfb}"
    trap wine_cleanup EXIT
    wine_env "$E2E_WORK/prefix"
    # Kept running for the script: each start of the clock is then a
    # fraction of a second. Under the frozen clock too, as all of Wine is.
    ORVALEN_WINE_LINGER=600 faked "$WINE_FAKETIME" bash -c "source '$(dirname "${BASH_SOURCE[0]}")/wine_env.sh'; wine_prefix_ready" ||
        die "no Wine prefix"
    APPDATA_DIR=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Orvalen
}

wine_cleanup() {
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
    e2e_cleanup
}

# faked TIME COMMAND...: runs the command with the wall clock frozen at
# TIME; the monotonic clock runs, or no timer would fire.
faked() { (exec_faked "$@"); }
exec_faked() {
    local time=$1
    shift
    exec env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME="$time" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 TZ=UTC "$@"
}

# e2e_launch TIME [PROGRAM]: runs the program of APP_DIR (or PROGRAM, a
# Windows or Unix path) at the frozen TIME and waits for its window.
e2e_launch() {
    pointer_away
    wine_run "$1" "${2:-$APP_DIR/orvalen.exe}"
    APP_WID=
    wait_until 20 app_window_appeared || die "no window of the program appeared; stderr: $(cat "$APP_LOG.stderr")"
}

# wine_stop: ends the program and waits until its windows are gone.
wine_stop() {
    kill "$APP_PID" 2>/dev/null
    wait_until 10 app_ended || kill -KILL "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    wait_until 10 no_window || log "  a window of the program is left"
}
no_window() { [[ -z $(visible_windows) ]]; }

# pointer_away: the pointer off every window, so that a window shown under
# it does not take it for a move.
pointer_away() { xdotool mousemove 1 1; }

# wine_run TIME PROGRAM [ARGUMENT...]: starts it in the background; sets APP_PID.
wine_run() {
    local time=$1
    shift
    # The background shell becomes Wine's loader: APP_PID is the program's.
    exec_faked "$time" "$WINELOADER" "$@" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# Wine's windows carry the process of the loader that started them.
visible_windows() {
    xdotool search --onlyvisible --name '^Orvalen$' 2>/dev/null
}
