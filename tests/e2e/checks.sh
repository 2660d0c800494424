# Reporting and waiting: what a script says, how it counts failures, how it
# waits for a condition with a deadline, and how it ends the processes it
# started.

E2E_FAILURES=0

log() { printf '%s\n' "$*" >&2; }

fail() {
    E2E_FAILURES=$((E2E_FAILURES + 1))
    log "FAIL: $*"
}

# Ends the script at once: for steps the rest depends on.
die() {
    fail "$*"
    exit 1
}

# check WHAT COMMAND...: reports whether COMMAND succeeds, and returns so.
check() {
    local what=$1
    shift
    if "$@"; then log "ok: $what"; else fail "$what"; return 1; fi
}

# silent FILE: FILE is empty; if not, says what it holds, so a failure
# shows the words rather than only that there were some.
silent() {
    [[ ! -s $1 ]] && return 0
    log "  it holds: $(head -c 2000 "$1")"
    return 1
}

check_eq() {
    if [[ $2 == "$3" ]]; then
        log "ok: $1 ($3)"
    else
        fail "$1: expected '$2', got '$3'"
    fi
}

now_ms() {
    local t=${EPOCHREALTIME/./}
    echo $((t / 1000))
}

# ms_of SECONDS: whole or decimal seconds (1, 0.2, 2.5) in milliseconds.
ms_of() {
    local whole=${1%%.*} fraction=
    [[ $1 == *.* ]] && fraction=${1#*.}
    fraction=${fraction}000
    echo $((10#${whole:-0} * 1000 + 10#${fraction:0:3}))
}

# wait_until SECONDS COMMAND...: polls until COMMAND succeeds; false on
# timeout. Whoever calls it says what a timeout means: a check, a die, a
# fail with the reason, or a comment on why it does not matter.
wait_until() {
    local deadline=$(($(now_ms) + $(ms_of "$1")))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

# output_is EXPECTED COMMAND...: COMMAND prints EXPECTED; E2E_OUTPUT keeps
# what it printed.
E2E_OUTPUT=
output_is() {
    local expected=$1
    shift
    E2E_OUTPUT=$("$@")
    [[ $E2E_OUTPUT == "$expected" ]]
}

# check_eq_within SECONDS WHAT EXPECTED COMMAND...: check_eq of EXPECTED
# and what COMMAND prints, as soon as it prints that or once SECONDS have
# passed: for what the program or the window system does in its own time.
check_eq_within() {
    local seconds=$1 what=$2 expected=$3
    shift 3
    wait_until "$seconds" output_is "$expected" "$@"
    check_eq "$what" "$expected" "$E2E_OUTPUT"
}

# The process has ended: gone, or a zombie left to be reaped.
process_gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* ]]; }

# stop_process PID: asks it to end, as a session's servers are ended, and
# kills it after five seconds; its children (Xwayland under mutter) go too.
stop_process() {
    local pid=$1 children child
    children=$(ps -o pid= --ppid "$pid" 2>/dev/null)
    kill -TERM "$pid" 2>/dev/null
    wait_until 5 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    for child in $children; do
        wait_until 5 process_gone "$child" || kill -KILL "$child" 2>/dev/null
    done
}

e2e_finish() {
    if ((E2E_FAILURES > 0)); then
        log "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    log "all checks passed"
    exit 0
}
