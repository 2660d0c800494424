#!/usr/bin/env bash
# The Debian package as a machine and its users meet it: built by
# scripts/package and passed by lintian, installed by apt, its entries valid
# where they land. Then a user of their own, unprivileged, starts the clock
# from /usr/bin: it opens at the default an administrator put beside the
# program, a drag and a double-click save it in the user's configuration
# folder, and the next start stands where it was left. Removing the package
# leaves the user's settings. It installs on this machine, so it runs as
# root only (CI's throwaway machine) and never where the package already is.
# Usage: package.sh SOURCE_DIR OUTPUT_DIR APP_ID
source "$1/tests/e2e/lib.sh"
source_dir=$1 out=$2 id=$3

[[ $(id -u) == 0 ]] || { log "skipped: installing the package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' orvalen 2>/dev/null | grep -q 'install ok installed'; then
    log "skipped: a package orvalen is installed here already, and the test would remove it"
    exit 77
fi

entry=/usr/share/applications/$id.desktop
metainfo=/usr/share/metainfo/$id.metainfo.xml
default=/usr/lib/orvalen/setting.dat
user=orvalen-test-$$
apt_options=(-y -q -o DPkg::Lock::Timeout=300)
installed=
E2E_ASSETS=$source_dir/assets
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-package.XXXXXX")
home=$E2E_WORK/home

finish() {
    e2e_cleanup
    if [[ -n $installed ]]; then
        rm -f "$default"
        apt-get purge "${apt_options[@]}" orvalen >/dev/null 2>&1
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM

log "building the package"
"$source_dir/scripts/package" "$out" >"$E2E_WORK/package.log" 2>&1 ||
    die "scripts/package failed: $(tail -n 30 "$E2E_WORK/package.log")"
deb=$(ls "$out"/orvalen_*.deb)
log "ok: the package builds, and lintian passes it"

installed=yes
apt-get install "${apt_options[@]}" --no-install-recommends "$deb" >"$E2E_WORK/apt.log" 2>&1 ||
    die "apt cannot install the package: $(tail -n 20 "$E2E_WORK/apt.log")"
check "the program is at /usr/bin/orvalen" test -x /usr/bin/orvalen
check "the menu entry is valid" desktop-file-validate "$entry"
check "the menu entry starts /usr/bin/orvalen" grep -qx "Exec=/usr/bin/orvalen" "$entry"
check "the metainfo is valid" appstreamcli validate --no-net "$metainfo"
check "the metainfo launches the menu entry" grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "the manual page is there" test -f /usr/share/man/man1/orvalen.1.gz
check "the icons are there" test -f /usr/share/icons/hicolor/48x48/apps/orvalen.png

# A default an administrator put beside the program, readable and no more.
write_settings "$default" 1500 1500 normal off on off
chmod 0444 "$default"
cp "$default" "$E2E_WORK/default.before"

mkdir -m 700 "$home" "$E2E_WORK/runtime"
make_user "$user" "$home"
chown "$user:" "$E2E_WORK/runtime"
start_xvfb

# The packaged clock as the user starts it from a desktop: their own
# identity and home, nothing of this test's environment.
launch() {
    "${E2E_AS_USER[@]}" env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
        /usr/bin/orvalen >"$E2E_WORK/app.stdout" 2>"$E2E_WORK/app.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_until 10 app_window_appeared || die "no window of the clock appeared; stderr: $(cat "$E2E_WORK/app.stderr")"
}
saved=$home/.config/orvalen/setting.dat

launch
check_eq "first start: at the administrator's default" "100 100 283 386" "$(geometry "$APP_WID")"
check "the packaged clock shows its emblem" wait_for_face "$APP_WID" 0 28 emblem.png 283 284
drag 1 240 250 100 50
double_click_at 340 300  # on the emblem
check_exit "a double-click ends the clock" 0 5
check "the user's setting.dat holds the new place" file_is "$saved" 3000 2250 normal off on off
check_eq "the user owns their settings folder, private to them" "$user 700" "$(stat -c '%U %a' "${saved%/*}")"
check "the default beside the program is unchanged" cmp -s "$E2E_WORK/default.before" "$default"
check "nothing else was written beside the program" test "$(ls -A /usr/lib/orvalen)" = "$(printf 'orvalen\nsetting.dat')"
log "saved to $saved: $(tr -d '\r' <"$saved" | tr '\n' ' ')"

launch
check_eq "next start: where it was left" "200 150 283 386" "$(geometry "$APP_WID")"
check "the packaged clock shows its emblem again" wait_for_face "$APP_WID" 0 28 emblem.png 283 284
kill "$APP_PID"

rm "$default"
apt-get purge "${apt_options[@]}" orvalen >>"$E2E_WORK/apt.log" 2>&1 && installed=
check "the package is removed" test ! -e /usr/bin/orvalen -a ! -e /usr/lib/orvalen -a ! -e "$entry"
check "the user's setting.dat stays" file_is "$saved" 3000 2250 normal off on off

e2e_finish
