# The clock under test: a copy of the real program in a folder of its own
# (it keeps setting.dat beside itself while it can write there), started
# with a frozen wall clock, its windows and where they stand, its exit, and
# its settings file.

E2E_IMMUTABLE=()   # folders made immutable; must be released before removal

# Program state of the last e2e_start.
APP_PID=
APP_DIR=
APP_LOG=
APP_WID=

# write_settings FILE LINE...: a settings file as the program writes it, CR LF.
write_settings() {
    local file=$1
    shift
    : >"$file"
    local line
    for line in "$@"; do printf '%s\r\n' "$line" >>"$file"; done
}

# file_is FILE LINE...: FILE holds exactly these lines, each ended by CR LF.
file_is() {
    local file=$1
    shift
    [[ -f $file ]] || { log "  $file is missing"; return 1; }
    local expected=$E2E_WORK/expected.dat
    write_settings "$expected" "$@"
    cmp -s "$expected" "$file" && return 0
    log "  expected bytes: $(od -An -c "$expected" | tr -s ' \n' ' ')"
    log "  found bytes:    $(od -An -c "$file" | tr -s ' \n' ' ')"
    return 1
}

# e2e_prepare NAME [SETTINGS LINE...]: a fresh program folder with the binary
# under its own name (orvalen, orvalen.exe) and, when lines are given, a
# setting.dat. Sets APP_DIR, and APP_LOG, the stem of the program's output
# files, kept outside its folder.
e2e_prepare() {
    APP_DIR=$E2E_WORK/$1
    APP_LOG=$E2E_WORK/$1
    shift
    rm -rf "$APP_DIR"
    mkdir -p "$APP_DIR"
    cp "$E2E_BINARY" "$APP_DIR/"
    if (($# > 0)); then write_settings "$APP_DIR/setting.dat" "$@"; fi
    [[ -z $E2E_USER ]] || chown -R "$E2E_USER:" "$APP_DIR"
}

# e2e_launch "YYYY-MM-DD HH:MM:SS" [WRAPPER...]: runs the program of APP_DIR
# with its wall clock frozen at that time (monotonic time runs, or Qt's timers
# would stop), in UTC, through WRAPPER when given (a command that ends by
# running the program in its own process), as the session's user, and waits
# for its window. Sets APP_PID and APP_WID.
e2e_launch() {
    local time=$1
    shift
    [[ -n $E2E_MUTTER_LOG ]] && E2E_MUTTER_MARK=$(mutter_log_end)
    # The clock is faked only once the user is the session's: a library
    # loaded before the change of user keeps state the user cannot open.
    "${E2E_AS_USER[@]}" env LD_PRELOAD="$E2E_FAKETIME_LIB" FAKETIME="$time" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
        "$@" "$APP_DIR/orvalen" >"$APP_LOG.stdout" 2>"$APP_LOG.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    APP_WID=
    wait_until 10 app_window_appeared || die "no window of the program appeared; stderr: $(cat "$APP_LOG.stderr")"
}

app_window_appeared() {
    APP_WID=$(visible_windows | head -n1)
    [[ -n $APP_WID ]]
}

# e2e_start NAME TIME [SETTINGS LINE...]
e2e_start() {
    local name=$1 time=$2
    shift 2
    e2e_prepare "$name" "$@"
    e2e_launch "$time"
}

# The program's mapped top-level windows titled "Orvalen" (Qt's unmapped
# client leader window carries the title too). Without an X server, the
# windows mutter showed since the launch: no other program runs there.
visible_windows() {
    if [[ -z ${DISPLAY:-} ]]; then
        mutter_windows
    else
        xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Orvalen$' 2>/dev/null
    fi
}

# Visible windows of the program other than the clock: the dialog, a message box.
other_windows() {
    visible_windows | grep -vx "$APP_WID"
}

# geometry WID: prints "X Y WIDTH HEIGHT"; of a window named by mutter
# (W0...), as mutter last placed it.
geometry() {
    [[ $1 == W* ]] && { mutter_geometry "$1"; return; }
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    echo "${X:-?} ${Y:-?} ${WIDTH:-?} ${HEIGHT:-?}"
}

geometry_is() { [[ $(geometry "$1") == "$2" ]]; }

size_of() {
    local g
    g=$(geometry "$1") || return 1
    set -- $g
    echo "$3x$4"
}
size_is() { [[ $(size_of "$1") == "$2" ]]; }

# place_of WID: prints "X Y" of the window.
place_of() {
    local g
    g=$(geometry "$1") || return 1
    set -- $g
    echo "$1 $2"
}

# focus_is WID: the window has the keyboard.
focus_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
# active_is WID: the window manager names the window as the active one.
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# asks_no_attention WID: no window manager marks the window as demanding
# attention.
asks_no_attention() { ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

# qt_platform_of PID: the Qt platform plugin the process loaded (xcb,
# wayland-generic).
qt_platform_of() {
    grep -o 'qt6/plugins/platforms/libq[a-z-]*\.so' "/proc/$1/maps" | sort -u | sed 's/.*libq//; s/\.so$//'
}

app_ended() { process_gone "$APP_PID"; }

# still_running SECONDS: the program is still there after that long.
still_running() { ! wait_until "$1" app_ended; }

# wait_exit SECONDS: sets APP_STATUS to the program's exit status, or
# "running". Never in a command substitution: its subshell cannot learn the
# status of a process that ends after the subshell began.
wait_exit() {
    APP_STATUS=running
    if wait_until "$1" app_ended; then
        wait "$APP_PID"
        APP_STATUS=$?
    fi
}

# check_exit WHAT STATUS SECONDS: the program ends with STATUS within SECONDS.
check_exit() {
    wait_exit "$3"
    check_eq "$1" "$2" "$APP_STATUS"
}

# make_unwritable FOLDER: nothing can be created in the folder any more, not
# even by root (who ignores permission bits, but not the immutable flag).
# False when this file system offers no way to do that.
make_unwritable() {
    local dir=$1
    E2E_IMMUTABLE+=("$dir")
    chmod a-w "$dir"
    [[ $(id -u) == 0 ]] && chattr +i "$dir" 2>/dev/null
    if touch "$dir/.probe" 2>/dev/null; then
        rm -f "$dir/.probe"
        return 1
    fi
}

# place_settles WID: waits until the window's place has held for a second,
# ten seconds at most: for moves whose end no event tells, such as a window
# manager's and the clock's own answers to a change of screens.
place_settles() {
    local last= since=0 now place deadline=$(($(now_ms) + 10000))
    while (($(now_ms) < deadline)); do
        place=$(geometry "$1")
        now=$(now_ms)
        if [[ $place != "$last" ]]; then
            last=$place since=$now
        elif ((now - since >= 1000)); then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
