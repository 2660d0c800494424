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

check() {
    local what=$1
    shift
    if "$@"; then log "ok: $what"; else fail "$what"; fi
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

# wait_until SECONDS COMMAND...: polls until COMMAND succeeds; false on timeout.
wait_until() {
    local deadline=$(($(now_ms) + ${1%.*} * 1000))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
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
