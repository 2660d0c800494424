#!/usr/bin/env bash
# The clock as a layer surface under headless sway (no Xwayland), at two
# scales. Idle, it wakes at most four times a second, all its threads
# together: the two ticks, and the compositor's word that it let go of the
# buffer of the once-a-second dial. Turned from scale 1 to 2 while it runs,
# the output shows it from its 2x pictures at the same logical place, within
# seconds. Started at scale 2, where the pointer comes in halves of a pixel,
# a drag lands exactly and saves exactly where the clock stands; dragged
# onto an output at scale 1, it shows its 1x pictures there.
# Usage: layer_scale.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE REMOTE_POINTER_TOOL SEAT_POINTER_TOOL
#        CLOCK_SETS_TOOL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v grim >/dev/null || { log "missing tool: grim"; exit 1; }
e2e_init "$1" "$2" sway-no-x11
SeatPointer=$6
ClockSets=$7
Output=HEADLESS-1

# launch: runs the program of APP_DIR as the session's user, without
# waiting for a window: a layer surface is none that a window list names.
launch() {
    "${E2E_AS_USER[@]}" "$APP_DIR/orvalen" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# title_bar_at DENSITY PX PY [OUTPUT]: the output shows the title bar from
# the pictures of that density with its corner at that pixel of the
# output's.
title_bar_at() {
    local picture=title-bar.png
    (($1 == 2)) && picture=2x/title-bar.png
    E2E_FACE_SIZE="$((283 * $1)) $((28 * $1))"
    grim -o "${4:-$Output}" - 2>"$E2E_WORK/grim.log" |
        convert - -crop "${E2E_FACE_SIZE/ /x}+$2+$3" +repage "$E2E_WORK/face.png" 2>/dev/null &&
        region_is 0 0 "$picture" "$((283 * $1))" "$((28 * $1))" 2>/dev/null
}

# face_at X Y: the 2x title bar at a logical place of the first output,
# where each clock that a next one replaces stands.
face_at() { title_bar_at 2 $(($1 * 2)) $(($2 * 2)); }

# wake_ups PID: the voluntary context switches of all the process's
# threads so far: each is a wake-up from a wait.
wake_ups() {
    local task total=0 n
    for task in /proc/"$1"/task/*; do
        n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null)
        total=$((total + ${n:-0}))
    done
    echo "$total"
}

# The pointer parked in the top-left corner, away from the clock.
remote_pointer_start "$SeatPointer"

e2e_prepare live 1500 750 normal off on off
launch
check "at scale 1 the clock stands at its saved place 100,50" wait_until 5 title_bar_at 1 100 50
# Each time the system says the wall clock was set, the clock wakes to find
# the true second again: not its own idling, and some virtual machines say
# so several times a second.
Seconds=5
before=$(wake_ups "$APP_PID")
sets=$("$ClockSets" $Seconds)
woke=$(($(wake_ups "$APP_PID") - before))
log "idle at scale 1: $woke wake-ups in $Seconds s, $sets of them for as many settings of the wall clock"
check "idle, it wakes at most 4 times a second" test $((woke - sets)) -le $((4 * Seconds))

swaymsg output "$Output" scale 2 >/dev/null || die "sway did not scale its output"
check "turned to scale 2, the output shows the 2x title bar at 200,100 of its pixels within 4 s" \
    wait_until 4 title_bar_at 2 200 100
saves 100 50 "the same logical place" 1500 750 normal off on off

# Started at scale 2: the pointer's positions come in halves of a pixel.
e2e_prepare started 1500 750 normal off on off
launch
check "started at scale 2, it shows its 2x pictures" wait_until 5 title_bar_at 2 200 100
drag 1 240 200 137 91
check "a drag of +137,+91 lands exactly" wait_until 5 title_bar_at 2 474 282
saves 237 141 "the dragged place" 3555 2115 normal off on off

# A travel with half a pixel in it goes as far as the whole pixel beyond
# (rounded half to even, the place and the save disagreed), and the save
# says where it stands.
e2e_prepare half 3555 2115 normal off on off
launch
check "the next start stands there" wait_until 5 title_bar_at 2 474 282
pointer_to 400 300
sleep 0.05
button_down 1
sleep 0.05
for step in "10 5" "10.5 5" "21 11.5"; do
    remote_pointer move $step
    sleep 0.02
done
sleep 0.05
button_up 1
# Back on whole pixels, for pointer_to.
remote_pointer move 0.5 0.5
E2E_POINTER_X=442 E2E_POINTER_Y=322
sleep $NoDoubleClickSeconds
check "a drag of +41.5,+21.5 lands at +42,+22" wait_until 5 title_bar_at 2 $(((237 + 42) * 2)) $(((141 + 22) * 2))
saves 279 163 "the place a half took it to" $((279 * 15)) $((163 * 15)) normal off on off

# A second output at scale 1, to the right of the first (800 logical pixels
# wide at scale 2).
swaymsg create_output >/dev/null &&
    swaymsg output HEADLESS-2 resolution 1024x768 position 800 0 scale 1 >/dev/null || die "sway made no second output"
e2e_prepare other 3555 2115 normal off on off
launch
check "on the first output it shows its 2x pictures" wait_until 5 title_bar_at 2 474 282
drag 1 400 300 $((900 - 237)) $((60 - 141))
check "dragged onto the output at scale 1, it shows its 1x pictures there" wait_until 4 title_bar_at 1 100 60 HEADLESS-2
saves 900 60 "the place on the other output" $((900 * 15)) $((60 * 15)) normal off on off

e2e_finish
