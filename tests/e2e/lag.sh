#!/usr/bin/env bash
# The face turns with the true second: with the real wall clock, each change
# of the window shows on the screen just after a whole second. The limits
# are loose for a busy machine, where a busy loop may hold the woken clock
# off a CPU for tens of milliseconds: the median shows a tick out of step
# with the second, the worst a tick lost or half a period late. bench/run
# measures the real figure.
# Usage: lag.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2"
LagProbe=$4
Seconds=6
MedianLimitMs=50
WorstLimitMs=250

e2e_prepare lag
result=$("$LagProbe" "$Seconds" "$APP_DIR/orvalen" 2>"$APP_LOG.stderr") || die "lag_probe failed: $(cat "$APP_LOG.stderr")"
log "measured: $result"
declare -A lag
for pair in $result; do lag[${pair%%=*}]=${pair#*=}; done
check "a change every second (${lag[changes]} in $Seconds s)" test "${lag[changes]}" -ge $((Seconds - 1))
at_most() { awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value <= limit) }'; }
check "the median change within $MedianLimitMs ms after the second (${lag[lag_median_ms]} ms)" \
    at_most "${lag[lag_median_ms]}" $MedianLimitMs
check "every change within $WorstLimitMs ms after the second (worst ${lag[lag_worst_ms]} ms)" \
    at_most "${lag[lag_worst_ms]}" $WorstLimitMs

e2e_finish
