#!/usr/bin/env bash
# A new system time zone shows without a restart, however /etc/localtime is
# replaced. The program runs in a mount namespace of its own with a scratch
# layer over /etc, where the test replaces the zone file every way a
# desktop's date settings, a package or a person do it.
# Usage: zone.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
Skip=77
if [[ $(id -u) != 0 ]] || ! unshare --mount true 2>/dev/null; then
    log "skipped: a mount namespace needs root"
    exit $Skip
fi
e2e_init "$1" "$2"
Zones=/usr/share/zoneinfo
for zone in UTC Asia/Tokyo America/New_York; do
    [[ -f $Zones/$zone ]] || die "no zone file $Zones/$zone (package tzdata)"
done
Time="2003-04-19 18:10:39"  # in UTC; 03:10 on Sunday the 20th in Tokyo, 14:10 in New York

# The zones as files of the test's own, installed long before, as a
# system's zone files are: the C library tells a rewritten file by its
# modification time, in whole seconds.
Own=$E2E_WORK/zones
mkdir -p "$Own/UTC" "$Own/Tokyo" "$Own/New_York" "$E2E_WORK/etc-changes" "$E2E_WORK/etc-work"
cp "$Zones/UTC" "$Own/UTC/zone"
cp "$Zones/Asia/Tokyo" "$Own/Tokyo/zone"
cp "$Zones/America/New_York" "$Own/New_York/zone"
touch -d "2000-01-01 00:00" "$Own"/*/zone

# TZ would name a zone of its own: the system's must decide. The layer over
# /etc takes every change; the system's own /etc stays as it is.
e2e_prepare zone
e2e_launch "$Time" env -u TZ unshare --mount sh -c \
    'mount -t overlay overlay -o "lowerdir=/etc,upperdir=$0,workdir=$1" /etc && ln -sf "$2" /etc/localtime && shift 2 && exec "$@"' \
    "$E2E_WORK/etc-changes" "$E2E_WORK/etc-work" "$Own/UTC/zone"

# in_clock COMMAND: runs a shell command where the clock sees /etc.
in_clock() { nsenter -t "$APP_PID" -m -- sh -c "$1"; }

check "the UTC face" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check_slots "18:10 on Saturday the 19th in UTC" <<'EOF_SLOTS'
4 320 large-digits/1.png            # hour tens
32 320 large-digits/8.png           # hour units
252 320 numbers/19.png              # day
252 364 weekdays/sat-bright.png 31 21
EOF_SLOTS

# follows WAY COMMAND HOUR_TENS HOUR_UNITS: after COMMAND, the hour shows
# within two seconds.
follows() {
    in_clock "$2" || { fail "$1: the change itself failed"; return; }
    check "$1: the hour shows within two seconds" wait_until 2 shot_shows "$APP_WID" 32 320 "large-digits/$4.png"
    check "$1: and its tens" shot_shows "$APP_WID" 4 320 "large-digits/$3.png"
}

# The C library tells a file rewritten in place by its modification time,
# in whole seconds: two rewrites of one file within a second look like one.
# next_second waits for the wall clock's next second before such a rewrite.
second_is_past() { [[ $(date +%s) != "$1" ]]; }
next_second() { wait_until 2 second_is_past "$(date +%s)" || fail "the wall clock stands still"; }

follows "removed, then copied anew" "rm /etc/localtime && cp '$Own/Tokyo/zone' /etc/localtime" blank 3
check_slots "3:10 on Sunday the 20th in Tokyo" <<'EOF_SLOTS'
72 320 large-digits/1.png           # minutes unchanged
100 320 large-digits/0.png
252 320 numbers/20.png              # day
4 364 weekdays/sun-bright.png       # Sunday lit
252 364 weekdays/sat-dim.png 31 21  # Saturday dim
EOF_SLOTS
next_second
follows "copied over" "cp '$Own/New_York/zone' /etc/localtime" 1 4
next_second
follows "edited in place" "cat '$Own/UTC/zone' >/etc/localtime" 1 8
follows "a new file renamed over it" "cp '$Own/Tokyo/zone' /etc/.localtime.new && mv /etc/.localtime.new /etc/localtime" blank 3
cp "$Own/New_York/zone" "$E2E_WORK/linked"
follows "linked anew" "ln -sf '$E2E_WORK/linked' /etc/localtime" 1 4
next_second
follows "rewritten through the link" "cat '$Own/UTC/zone' >'$E2E_WORK/linked'" 1 8
# The folder the link points into is replaced, as a package replaces its
# files' folders.
cp -r "$Own/Tokyo" "$Own/current"
follows "linked into a folder" "ln -s '$Own/current/zone' /etc/.localtime.new && mv /etc/.localtime.new /etc/localtime" blank 3
follows "that folder replaced" "cp -r '$Own/New_York' '$Own/next' && mv '$Own/current' '$Own/old' && mv '$Own/next' '$Own/current'" 1 4
check "the program still runs" still_running 0.2
check "nothing reported on standard error" silent "$APP_LOG.stderr"

e2e_finish
