# The desktop session a script runs in, and its life: e2e_init makes the
# script's temporary folder, checks the tools and starts one kind of
# session; the cleanup stops everything the script started, newest first,
# and removes what it made. Each kind of session is a file in sessions/,
# which declares itself with session_kind.

E2E_BINARY=
E2E_ASSETS=
E2E_WORK=
E2E_SESSION_PIDS=()   # the session's servers, stopped last, newest first
E2E_PIDS=()           # everything else the script started, killed first
E2E_ROOTLESS=0        # the X server shows windows, not a root (Xwayland)
E2E_USER=             # the unprivileged user a session runs as, made for it
E2E_AS_USER=()        # what runs a command as that user

# The kinds of session: the programs each needs beyond what every script
# needs, and the command that starts it.
declare -A E2E_SESSION_TOOLS=()
declare -A E2E_SESSION_START=()

# session_kind NAME TOOLS START...: a kind of session e2e_init can start.
# START runs in the script's shell once the folder and the environment are
# set; it ends the script (die) when the session does not come up, and
# exports DISPLAY and WAYLAND_DISPLAY as the session offers them.
session_kind() {
    E2E_SESSION_TOOLS[$1]=$2
    E2E_SESSION_START[$1]=${*:3}
}

# e2e_init BINARY ASSETS [SESSION]: SESSION is one of the kinds in
# sessions/ (xvfb unless given).
e2e_init() {
    E2E_BINARY=$1
    E2E_ASSETS=$2
    local session=${3:-xvfb}
    [[ -x $E2E_BINARY ]] || { log "no program at $E2E_BINARY"; exit 1; }
    [[ -d $E2E_ASSETS ]] || { log "no assets at $E2E_ASSETS"; exit 1; }
    [[ -n ${E2E_SESSION_START[$session]:-} ]] ||
        { log "unknown session: $session (known: ${!E2E_SESSION_START[*]})"; exit 1; }
    local tool
    for tool in xdotool import convert compare identify ${E2E_SESSION_TOOLS[$session]}; do
        command -v "$tool" >/dev/null || { log "missing tool: $tool"; exit 1; }
    done
    E2E_FAKETIME_LIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [[ -n $E2E_FAKETIME_LIB ]] || { log "libfaketime not found (package faketime)"; exit 1; }

    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    mkdir -m 700 "$E2E_WORK/runtime"
    # The session alone says which display the program takes.
    export XDG_RUNTIME_DIR=$E2E_WORK/runtime
    # Settings that cannot stay beside the program go here, not to the
    # user's own folder; the session's programs read their stock settings.
    export XDG_CONFIG_HOME=$E2E_WORK/config
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM SESSION_MANAGER SWAYSOCK I3SOCK
    ${E2E_SESSION_START[$session]}
}

e2e_cleanup() {
    local pid dir i
    for pid in "${E2E_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    for ((i = ${#E2E_SESSION_PIDS[@]} - 1; i >= 0; i--)); do stop_process "${E2E_SESSION_PIDS[i]}"; done
    for dir in "${E2E_IMMUTABLE[@]}"; do chattr -i "$dir" 2>/dev/null; chmod u+w "$dir" 2>/dev/null; done
    [[ -n $E2E_USER ]] && remove_user
    if [[ -n $E2E_WORK ]]; then
        if [[ ${ORVALEN_E2E_KEEP:-0} == 1 ]]; then log "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
    fi
}

# The session's user goes with whatever still runs as that user: all of it
# started by this script.
remove_user() {
    local pid
    for pid in $(ps -o pid= -u "$E2E_USER"); do kill -KILL "$pid" 2>/dev/null; done
    wait_until 5 no_process_of_user || log "processes of $E2E_USER still run 5 s after they were killed"
    userdel "$E2E_USER" || log "the user $E2E_USER is left behind"
}
no_process_of_user() { [[ -z $(ps -o pid= -u "$E2E_USER") ]]; }

# make_user NAME HOME: an unprivileged user of the script's own, at home in
# HOME (made already); E2E_AS_USER then runs a command as that user, and the
# cleanup removes the user.
make_user() {
    E2E_USER=$1
    useradd --no-create-home --home-dir "$2" --shell /usr/sbin/nologin "$E2E_USER" ||
        die "cannot create the user $E2E_USER"
    chown "$E2E_USER:" "$2"
    chmod 711 "$E2E_WORK"
    E2E_AS_USER=(setpriv --reuid="$E2E_USER" --regid="$E2E_USER" --init-groups)
}

# A session bus of the script's own; exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
        3>"$E2E_WORK/bus" 2>"$E2E_WORK/bus.log" &
    E2E_SESSION_PIDS+=($!)
    wait_until 10 grep -q . "$E2E_WORK/bus" || die "dbus-daemon did not start: $(cat "$E2E_WORK/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_WORK/bus")
}

# window_manager_is NAME: the X window manager says it is NAME (through the
# window it names as its own on the root).
window_manager_is() {
    local check
    check=$(xprop -root -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $2}')
    [[ -n $check ]] && [[ $(xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null) == *"= \"$1\"" ]]
}

for e2e_kind_file in "$(dirname "${BASH_SOURCE[0]}")"/sessions/*.sh; do source "$e2e_kind_file"; done
unset e2e_kind_file
