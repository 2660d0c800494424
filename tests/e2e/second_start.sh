#!/usr/bin/env bash
# One clock per user and setting.dat. Started again while it runs, the
# program brings the running clock to the front and ends at once, with
# status 0 and writing nothing; a copy in another folder is a clock of its
# own; a clock killed outright leaves nothing in the way of the next start.
# Usage: second_start.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" openbox
Time="2003-04-19 18:10:39"

# clock_windows: every clock on the screen, whichever program shows it.
clock_windows() { xdotool search --onlyvisible --name '^Orvalen$' 2>/dev/null | sort; }
# topmost_is WID: the window manager stacks the window above every other.
topmost_is() {
    [[ $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tail -n1) == $(printf '0x%x' "$1") ]]
}

e2e_start first "$Time" 1500 750 normal off on off
first_dir=$APP_DIR first_log=$APP_LOG first_pid=$APP_PID clock=$APP_WID
cp "$APP_DIR/setting.dat" "$E2E_WORK/setting.before"

xmessage -geometry 400x500+50+30 "over the clock" 2>/dev/null &
E2E_PIDS+=($!)
cover_window() { cover=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n1); [[ -n $cover ]]; }
wait_until 5 cover_window || die "the window over the clock did not show"
check "another program's window lies over the clock" wait_until 3 topmost_is "$cover"

began=$(now_ms)
timeout 5 env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME="$Time" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
    "$first_dir/orvalen" >"$E2E_WORK/second.stdout" 2>"$E2E_WORK/second.stderr"
status=$?
took=$(($(now_ms) - began))
check_eq "a second start ends with status 0" 0 "$status"
check "and within a second ($took ms)" test "$took" -lt 1000
check "it says nothing" test ! -s "$E2E_WORK/second.stderr" -a ! -s "$E2E_WORK/second.stdout"
check_eq "one clock remains" "$clock" "$(clock_windows)"
check "the running clock comes to the front" wait_until 3 topmost_is "$clock"
check "it goes on running" still_running 0.2
check "setting.dat is as it was" cmp -s "$E2E_WORK/setting.before" "$first_dir/setting.dat"

e2e_start copy "$Time" 3000 750 normal off on off
check_eq "a copy in another folder is a clock of its own" 2 "$(clock_windows | wc -l)"
kill -KILL "$APP_PID"

kill -KILL "$first_pid"
wait_until 5 process_gone "$first_pid" || die "the first clock did not die"
APP_DIR=$first_dir APP_LOG=$first_log
e2e_launch "$Time"
check_eq "a start after a killed clock shows the clock" "100 50 283 386" "$(geometry "$APP_WID")"
check "and holds it: a start after that ends at once" \
    timeout 5 env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME="$Time" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC "$first_dir/orvalen"
check_eq "with one clock left" 1 "$(clock_windows | wc -l)"

e2e_finish
