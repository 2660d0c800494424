# GNOME's compositor, headless, on a session bus of its own: with Xwayland
# (mutter), or a Wayland session without any X server (mutter-no-x11),
# where mutter's log is the only way to see the windows.
session_kind mutter "dbus-daemon mutter Xwayland" start_mutter
session_kind mutter-no-x11 "dbus-daemon mutter" start_mutter --no-x11

E2E_MUTTER_PID=
E2E_MUTTER_LOG=
E2E_MUTTER_MARK=1     # first line of mutter's log since the last launch

# start_mutter [--no-x11]: exports WAYLAND_DISPLAY, and the Xwayland's
# DISPLAY and XAUTHORITY, as mutter gives them.
start_mutter() {
    start_session_bus

    # Where every window stands is in mutter's window-state and geometry
    # topics, and when a window goes in its verbose messages: without an X
    # server, its log is the only way to see them. The settings of a memory
    # backend leave the user's own alone.
    E2E_MUTTER_LOG=$E2E_WORK/mutter.log
    GSETTINGS_BACKEND=memory MUTTER_VERBOSE=1 MUTTER_DEBUG=window-state,geometry \
        mutter --headless --wayland "$@" --virtual-monitor "${E2E_SCREEN:-1600x1200}" >"$E2E_MUTTER_LOG" 2>&1 &
    E2E_MUTTER_PID=$!
    E2E_SESSION_PIDS+=($!)
    wait_until 20 mutter_says "Using Wayland display name" || die "mutter did not start: $(cat "$E2E_MUTTER_LOG")"
    export WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$E2E_MUTTER_LOG")
    export XDG_SESSION_TYPE=wayland
    [[ " $* " == *" --no-x11 "* ]] && return
    E2E_ROOTLESS=1

    wait_until 20 mutter_says "Using public X11 display" || die "mutter started no Xwayland: $(cat "$E2E_MUTTER_LOG")"
    export DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$E2E_MUTTER_LOG")
    local auth=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    [[ -f ${auth[0]} ]] || die "no authority file of Xwayland in $XDG_RUNTIME_DIR"
    export XAUTHORITY=${auth[0]}
    wait_until 20 xdotool getdisplaygeometry >/dev/null 2>&1 || die "Xwayland $DISPLAY does not answer"
}

# mutter_says PATTERN [FROM_LINE]: mutter's log has a line matching it.
mutter_says() { tail -n +"${2:-1}" "$E2E_MUTTER_LOG" | grep -q "$1"; }
mutter_log_end() { echo $(($(wc -l <"$E2E_MUTTER_LOG") + 1)); }

# Mutter's name of each window (W0, W1...) shown since the last launch, in
# the order they first showed. A window counts half a second after it
# showed, once its map effect is over (a quarter of a second of growing from
# half its size): a pointer event before that lands at a place scaled about
# its centre.
mutter_windows() {
    tail -n +"$E2E_MUTTER_MARK" "$E2E_MUTTER_LOG" | awk -v now="$(date +%T.%3N)" '
        function ms(clock, parts) { split(clock, parts, ":"); return (parts[1] * 60 + parts[2]) * 60000 + parts[3] * 1000 }
        /WINDOW_STATE: Showing window W[0-9]+,.*placed: 1/ {
            w = $0; sub(/.*Showing window /, "", w); sub(/,.*/, "", w)
            if (!(w in seen)) order[n++] = w
            seen[w] = shown[w] = 1
            mapped[w] = ms(substr($2, 1, length($2) - 1))
        }
        /WINDOW_STATE: Hiding window W[0-9]+$|VERBOSE: Unmanaging W[0-9]+$/ { shown[$NF] = 0 }
        END {
            for (i = 0; i < n; i++) {
                w = order[i]
                if (shown[w] && (ms(now) - mapped[w] + 86400000) % 86400000 >= 500) print w
            }
        }'
}

# mutter_window_lines NAME: the last lines of mutter's log on the window,
# for a failure's message.
mutter_window_lines() { grep -E "W[0-9]+" "$E2E_MUTTER_LOG" | grep -w "$1" | tail -n 8 | sed 's/^/    /'; }

# mutter_geometry NAME: "X Y WIDTH HEIGHT" of the window's last place, the
# outcome of mutter's constraints on its last move or resize.
mutter_geometry() {
    awk -v name="$1" '
        /GEOMETRY: Constraining W[0-9]+ in move/ { current = $5 }
        /info->current is .* after constrain_partially_onscreen/ && current == name {
            split($6, place, ","); split(substr($7, 2), size, ","); rect = place[1] " " place[2] " " size[1] " " size[2]
        }
        END { if (rect == "") exit 1; print rect }' "$E2E_MUTTER_LOG"
}
