#!/usr/bin/env bash
# The Debian package as a machine and its users meet it: built by
# scripts/package and passed by lintian, installed by apt, its entries valid
# where they land. Root's clock saves to root's own home and writes nothing
# under /usr. A user of their own, unprivileged, starts the clock from
# /usr/bin: it opens at the administrator's default in /etc/xdg, a drag and
# a double-click save it in the user's configuration folder, and the next
# start stands where it was left; a default the user cannot read is passed
# over with one line. A setting.dat an earlier version left beside the
# program becomes the administrator's default at the upgrade. Purging the
# package leaves the user's settings and nothing in /usr/lib/orvalen. It
# installs on this machine, so it runs as root only (CI's throwaway machine)
# and never where the package already is.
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
default=/etc/xdg/orvalen/setting.dat
program_dir=/usr/lib/orvalen
user=orvalen-test-$$
apt_options=(-y -q -o DPkg::Lock::Timeout=300)
installed=
E2E_ASSETS=$source_dir/assets
E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-package.XXXXXX")
home=$E2E_WORK/home
# Root's home is one of the test's, never root's real one.
root_home=$E2E_WORK/root-home
root_settings=$root_home/.config/orvalen/setting.dat
[[ ! -e $default ]] || { log "skipped: $default is there already, and the test would replace it"; exit 77; }

finish() {
    e2e_cleanup
    rm -rf "${default%/*}"
    [[ -n $installed ]] && apt-get purge "${apt_options[@]}" orvalen >/dev/null 2>&1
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

mkdir -m 700 "$home" "$E2E_WORK/runtime"
make_user "$user" "$home"
chown "$user:" "$E2E_WORK/runtime"
start_xvfb

# The packaged clock as someone starts it from a desktop: their own identity
# and home, nothing of this test's environment.
# launch HOME [RUN_AS...]
launch() {
    local home=$1
    shift
    "$@" env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
        /usr/bin/orvalen >"$E2E_WORK/app.stdout" 2>"$E2E_WORK/app.stderr" &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_until 10 app_window_appeared || die "no window of the clock appeared; stderr: $(cat "$E2E_WORK/app.stderr")"
}
as_user() { launch "$home" "${E2E_AS_USER[@]}"; }
as_root() { mkdir -p -m 700 "$root_home" && launch "$root_home"; }
saved=$home/.config/orvalen/setting.dat

# Root's clock can write the package's folder, and still keeps its file to
# itself.
as_root
check_eq "root's first start: at the first place" "353 236 283 386" "$(geometry "$APP_WID")"
double_click_at 493 400  # on the emblem
check_exit "root's double-click ends the clock" 0 5
check "root's setting.dat is root's own" file_is "$root_settings" 5295 3540 normal off on off
check "nothing was written under /usr" test "$(ls -A "$program_dir")" = orvalen

# An administrator's default for every user, readable and no more.
mkdir -p "${default%/*}"
write_settings "$default" 1500 1500 normal off on off
chmod 0444 "$default"
cp "$default" "$E2E_WORK/default.before"

as_user
check_eq "a user's first start: at the administrator's default" "100 100 283 386" "$(geometry "$APP_WID")"
check "the packaged clock shows its emblem" wait_for_face "$APP_WID" 0 28 emblem.png 283 284
drag 1 240 250 100 50
double_click_at 340 300  # on the emblem
check_exit "a double-click ends the clock" 0 5
check "the user's setting.dat holds the new place" file_is "$saved" 3000 2250 normal off on off
check_eq "the user owns their settings folder, private to them" "$user 700" "$(stat -c '%U %a' "${saved%/*}")"
check "the administrator's default is unchanged" cmp -s "$E2E_WORK/default.before" "$default"
check "nothing was written beside the program" test "$(ls -A "$program_dir")" = orvalen
log "saved to $saved: $(tr -d '\r' <"$saved" | tr '\n' ' ')"

as_user
check_eq "next start: where it was left" "200 150 283 386" "$(geometry "$APP_WID")"
check "the packaged clock shows its emblem again" wait_for_face "$APP_WID" 0 28 emblem.png 283 284
kill "$APP_PID"

# A default the user cannot read is passed over, with one line.
mv "$saved" "$E2E_WORK/saved.kept"
chmod 0400 "$default"
as_user
check_eq "an unreadable default: at the first place" "353 236 283 386" "$(geometry "$APP_WID")"
check "with one line about it" grep -qx "orvalen: cannot read the default settings $default: Permission denied; starting without them" \
    "$E2E_WORK/app.stderr"
kill "$APP_PID"
rm -rf "${default%/*}"
mv "$E2E_WORK/saved.kept" "$saved"

# An earlier version's setting.dat beside the program becomes the default.
write_settings "$program_dir/setting.dat" 750 750 emblem on on off
apt-get install "${apt_options[@]}" --reinstall "$deb" >>"$E2E_WORK/apt.log" 2>&1 || die "apt cannot reinstall the package"
check "an earlier version's setting.dat becomes the administrator's default" file_is "$default" 750 750 emblem on on off
check "and leaves the program's folder" test "$(ls -A "$program_dir")" = orvalen

apt-get purge "${apt_options[@]}" orvalen >"$E2E_WORK/purge.log" 2>&1 && installed=
check "the package is removed, and nothing is left in /usr/lib/orvalen" test ! -e /usr/bin/orvalen -a ! -e "$program_dir" -a ! -e "$entry"
leaves_no_folder_behind() { ! grep -q "not empty so not removed" "$E2E_WORK/purge.log"; }
check "removing it says nothing of a folder left behind" leaves_no_folder_behind
check "the user's setting.dat stays" file_is "$saved" 3000 2250 normal off on off

e2e_finish
