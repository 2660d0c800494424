#!/usr/bin/env bash
# Without a display, or with one that answers nothing, the program says which
# display it tried and that it needs a desktop session, and ends with status
# 1, writing nothing. --help and --version answer there all the same; any
# other argument is refused before a display is looked for.
# Usage: no_display.sh ORVALEN_BINARY ...
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[[ -x $1 ]] || { log "no program at $1"; exit 1; }
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-e2e.XXXXXX")
trap 'rm -rf "$E2E_WORK"' EXIT
cp "$1" "$E2E_WORK/orvalen"
Needs="the clock needs a desktop session (X11, or Wayland)"
Version=${ORVALEN_VERSION:?the version of the project}

# A display number nobody serves.
n=90
while [[ -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done

run_without_display() { # WHAT STATUS ENV... [-- ARGUMENT...]
    local what=$1 status=$2 environment=()
    shift 2
    while (($#)) && [[ $1 != -- ]]; do environment+=("$1"); shift; done
    (($#)) && shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$E2E_WORK" \
        "${environment[@]}" "$E2E_WORK/orvalen" "$@" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr"
    check_eq "$what: status" "$status" "$?"
}
run_without_display "a display that answers nothing" 1 DISPLAY=:$n
check_eq "it names the display and what it needs" "orvalen: cannot open display ':$n'; $Needs" "$(cat "$E2E_WORK/stderr")"
run_without_display "no display at all" 1
check_eq "it says none is set" "orvalen: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set; $Needs" \
    "$(cat "$E2E_WORK/stderr")"

run_without_display "--help" 0 -- --help
check "--help prints the usage" grep -qx 'Usage: orvalen \[--help | --version\]' "$E2E_WORK/stdout"
check "--help says nothing else" test ! -s "$E2E_WORK/stderr"
run_without_display "--version" 0 -- --version
check_eq "--version prints the version" "orvalen $Version" "$(cat "$E2E_WORK/stdout")"
run_without_display "another argument" 2 DISPLAY=:$n -- --geometry 100x100
check_eq "another argument is refused in one line" "orvalen: unknown argument '--geometry'; try 'orvalen --help'" \
    "$(cat "$E2E_WORK/stderr")"
check "nothing is written beside it" test ! -e "$E2E_WORK/setting.dat"

e2e_finish
