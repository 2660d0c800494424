# Real pointer events, in screen pixels: xdotool on an X display; where the
# compositor's pointer must move (without an X server, or to drag under
# sway), a tool that remote_pointer_start runs: mutter's remote desktop, or
# a device on sway's seat. On top of them, what a hand does with the clock:
# drags, clicks, double-clicks, and the strip that opens the dialog.

E2E_REMOTE_PID=       # the remote pointer, and where it was sent last
E2E_POINTER_X=0
E2E_POINTER_Y=0

# remote_pointer_start TOOL: the remote pointer, parked in the top-left
# corner, from where the place of every relative move is known.
remote_pointer_start() {
    coproc E2E_REMOTE { "$1" 2>"$E2E_WORK/remote_pointer.log"; }
    E2E_PIDS+=("$E2E_REMOTE_PID")
    remote_pointer move -100000 -100000 || die "no remote pointer"
    E2E_POINTER_X=0 E2E_POINTER_Y=0
}

# remote_pointer COMMAND...: one command of the tool, which answers "ok"
# once the compositor has taken it.
remote_pointer() {
    local answer=
    echo "$*" >&"${E2E_REMOTE[1]}" && read -r -t 5 answer <&"${E2E_REMOTE[0]}"
    [[ $answer == ok ]] || { log "remote pointer: '$*' failed: $(cat "$E2E_WORK/remote_pointer.log")"; return 1; }
}

# pointer_to X Y. The remote pointer moves by the difference from where it
# was sent last: a place off the screen would be clamped and lose count.
pointer_to() {
    if [[ -z $E2E_REMOTE_PID ]]; then xdotool mousemove "$1" "$2"; return; fi
    remote_pointer move $(($1 - E2E_POINTER_X)) $(($2 - E2E_POINTER_Y)) && E2E_POINTER_X=$1 E2E_POINTER_Y=$2
}
button_down() {
    if [[ -z $E2E_REMOTE_PID ]]; then xdotool mousedown "$1"; else remote_pointer press "$1"; fi
}
button_up() {
    if [[ -z $E2E_REMOTE_PID ]]; then xdotool mouseup "$1"; else remote_pointer release "$1"; fi
}
click() { button_down "$1" && button_up "$1"; }

# Moves go in steps, as a hand would make them.
move_in_steps() {
    local x0=$1 y0=$2 x1=$3 y1=$4 steps=${5:-8} i
    for ((i = 1; i <= steps; i++)); do
        pointer_to $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
        sleep 0.02
    done
}

# A press this long after the last release starts no double-click: Qt's
# interval is 400 ms.
NoDoubleClickSeconds=0.5

# drag BUTTON X0 Y0 DX DY: press at (X0, Y0), travel by (DX, DY), release.
# The short pauses are a hand's pace, not waits for anything: a script
# waits for where the drag leaves a window with check_eq_within.
drag() {
    local button=$1 x0=$2 y0=$3 dx=$4 dy=$5
    pointer_to "$x0" "$y0"
    sleep 0.05
    local mark
    [[ -n $E2E_MUTTER_LOG ]] && mark=$(mutter_log_end)
    button_down "$button"
    sleep 0.05
    # Where the compositor moves the window, it takes the drag over from the
    # program at its first move, as a hand's first motion of a pixel.
    if [[ -n $E2E_REMOTE_PID ]]; then
        pointer_to $((x0 + 1)) "$y0"
        if [[ -n $E2E_MUTTER_LOG ]]; then
            # Only a note: the script's check of where the window stands
            # tells whether the drag went wrong.
            wait_until 3 mutter_says "WINDOW_OPS: Grab op .* successful" "$mark" || log "  mutter took no move over"
        else
            sleep 0.05
        fi
    fi
    move_in_steps "$x0" "$y0" $((x0 + dx)) $((y0 + dy))
    sleep 0.05
    button_up "$button"
    sleep $NoDoubleClickSeconds
}

click_at() {
    pointer_to "$1" "$2" && click "${3:-1}"
}

# double_click_at X Y [BUTTON]. xdotool sends both clicks itself: two runs
# of it on a busy machine could come further apart than a double-click.
double_click_at() {
    pointer_to "$1" "$2"
    sleep 0.05
    if [[ -z $E2E_REMOTE_PID ]]; then
        xdotool click --repeat 2 --delay 80 "${3:-1}"
    else
        click "${3:-1}" && sleep 0.08 && click "${3:-1}"
    fi
}

# at_client WID X Y: the screen point of a client point.
at_client() {
    local x y
    read -r x y _ <<<"$(geometry "$1")"
    echo $((x + $2)) $((y + $3))
}
click_client() { # WID X Y
    local x y
    read -r x y <<<"$(at_client "$@")"
    click_at "$x" "$y"
}

# click_changes WID X Y: clicks the client point and waits until the
# control there looks different, so that the click was taken. The pointer
# over a control of the dialog alone changes none of its pixels.
click_changes() {
    local wid=$1 x=$2 y=$3
    shot "$wid" || return 1
    keep_shot before-click
    click_client "$wid" "$x" "$y"
    wait_until 3 shot_region_differs "$wid" before-click $((x - 2)) $((y - 2)) 5 5
}

# A strip of the reveal height shows below the collapsed face.
RevealPixels=21

# The strip stays out 300 ticks of 16 ms counted from its first reveal,
# whatever the pointer does meanwhile: 4.8 s, longer when a busy machine
# runs the timer late. A click on it gives the height back but leaves
# the count running, so a move soon after shows the strip only for what is
# left of it, a single tick at worst. A click sent within StripSafeMs of the
# move that revealed it afresh lands with seconds to spare.
StripSafeMs=2500
# Longest waits for the strip to come out after a move, and to go in by itself.
StripOutSeconds=10
StripGoneSeconds=30
E2E_STRIP_CLICKED=    # the program whose strip was clicked: its count may run still

# The settings dialog's OK spot, in its client pixels.
DialogOk="270 140"

has_other_window() { [[ -n $(other_windows) ]]; }
dialog_window() { other_windows | head -n1; }
no_dialog() { [[ -z $(other_windows) ]]; }

# A small move over the emblem: the clock reveals the strip.
hover_clock() {
    local x y
    read -r x y <<<"$(at_client "$APP_WID" 140 60)"
    move_in_steps "$x" "$y" $((x + 4)) $((y + 4)) 2
}

# strip_out_fresh FACE_HEIGHT: the strip is out from a reveal that began
# just now. A strip out already is let go in first, since how much of its
# count is left is unknown; so is one whose count may still run after a
# click. False, with the reason, when the strip does not behave.
strip_out_fresh() {
    local collapsed=283x$1 revealed=283x$(($1 + RevealPixels)) try began took
    for try in 1 2 3 4; do
        if size_is "$APP_WID" "$revealed"; then
            wait_until $StripGoneSeconds size_is "$APP_WID" "$collapsed" ||
                { log "  the strip was still out after $StripGoneSeconds s (the clock is $(size_of "$APP_WID"))"; return 1; }
            E2E_STRIP_CLICKED=
            continue
        fi
        if [[ $E2E_STRIP_CLICKED == "$APP_PID" ]]; then
            # A move shows the strip for the rest of the count, or for too
            # short a time to see: either way the count has ended after it.
            hover_clock
            if wait_until 2 size_is "$APP_WID" "$revealed"; then
                wait_until $StripGoneSeconds size_is "$APP_WID" "$collapsed" ||
                    { log "  the strip was still out after $StripGoneSeconds s (the clock is $(size_of "$APP_WID"))"; return 1; }
            fi
            E2E_STRIP_CLICKED=
            continue
        fi
        began=$(now_ms)
        hover_clock
        wait_until $StripOutSeconds size_is "$APP_WID" "$revealed" || {
            log "  no strip came out within $StripOutSeconds s of a move over the clock (it is $(size_of "$APP_WID"))"
            [[ $APP_WID != W* ]] || log "  mutter's last words on $APP_WID:" "$(mutter_window_lines "$APP_WID")"
            return 1
        }
        took=$(($(now_ms) - began))
        ((took < StripSafeMs)) && return 0
        log "  the strip took $took ms to come out: too near its end to click"
    done
    log "  no fresh strip in $try tries"
    return 1
}

# found_dialog: sets dialog to the other window, where there is one: from
# the same look that saw it, as a second look may come back empty (under
# mutter, a window list read while the compositor writes it).
found_dialog() {
    dialog=$(dialog_window)
    [[ -n $dialog ]]
}

# open_dialog FACE_HEIGHT: brings the strip out afresh below the face and
# clicks it at once; sets dialog to the window that opened. A click that
# opened nothing is tried again, twice at most.
open_dialog() {
    local height=$1 attempt x y
    dialog=
    for attempt in 1 2 3; do
        # A dialog may come late, after its attempt gave up on it.
        ((attempt > 1)) && found_dialog && break
        strip_out_fresh "$height" || { log "  attempt $attempt: the strip could not be clicked"; return 1; }
        read -r x y <<<"$(at_client "$APP_WID" 140 $((height + 10)))"
        click_at "$x" "$y"
        E2E_STRIP_CLICKED=$APP_PID
        wait_until 5 found_dialog && break
        log "  attempt $attempt: the strip's click opened no dialog within 5 s (the clock is $(size_of "$APP_WID"))"
    done
    [[ -n $dialog ]] || log "  the strip's click opened no dialog in $attempt attempts"
    [[ -n $dialog ]]
}

# must_open_dialog LABEL FACE_HEIGHT: the strip's click opens the dialog, or
# the script ends, since what follows needs it.
must_open_dialog() {
    check "$1" open_dialog "$2"
    [[ -n $dialog ]] || die "no dialog to go on with"
}

# double_click_saves LABEL LINE...: a double-click on the shield ends the
# program, having saved these lines, with nothing on standard error.
double_click_saves() {
    local label=$1 x y
    shift
    read -r x y <<<"$(at_client "$APP_WID" 140 150)"
    double_click_at "$x" "$y"
    ended_having_saved "$label" "$@"
}

# saves X Y LABEL LINE...: the same for a clock standing at X, Y of the
# desktop's logical pixels, where it has no X window to ask (a layer
# surface). It then waits until the compositor has taken the face off the
# screen, as the script's face_at X Y tells: a busy compositor shows it a
# while after the program ended, and a next start at the same place would
# seem to stand there before it has drawn anything.
saves() {
    local x=$1 y=$2 label=$3
    shift 3
    double_click_at $((x + 140)) $((y + 150))
    ended_having_saved "$label" "$@"
    wait_until 5 face_gone_from "$x" "$y" || fail "$label: the ended clock's face still shows after 5 s"
}

face_gone_from() { ! face_at "$@"; }

ended_having_saved() {
    local label=$1
    shift
    check_exit "$label: double-click ends the program" 0 5
    check "$label: setting.dat holds $*" file_is "$APP_DIR/setting.dat" "$@"
    check "$label: nothing on standard error" silent "$APP_LOG.stderr"
}
