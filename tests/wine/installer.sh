#!/usr/bin/env bash
# The installer under Wine: a silent install for the user alone, its entry
# among the installed programs, the installed clock saving to
# %APPDATA%\Orvalen (never beside itself); setup run again and the
# uninstaller while the clock runs, which end it and replace or remove the
# program, and a clock that does not end failing both, the old program in
# place; an install into a folder of the user's choice, which keeps its
# settings in %APPDATA%\Orvalen too, where setup run again installs and
# whose uninstall leaves the settings; setup by hand, whose finish page
# starts the clock.
# Usage: installer.sh ORVALEN_EXE ASSETS_FOLDER SETUP_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2"
Setup=$3
[[ -f $Setup ]] || die "no installer at $Setup"
Installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Orvalen
Tools=$WINEPREFIX/drive_c/Tools/Orvalen
StartMenu=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
UninstallEntry='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalen'
RunKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
Mark=orvalen-installed.txt

# registry_has KEY [VALUE]: the user's registry holds the key (or its value),
# asked of the running Wine server, which writes user.reg only now and then.
registry_has() {
    faked "$WINE_FAKETIME" "$WINELOADER" reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1 </dev/null
}
# registry_value KEY VALUE: its data as reg prints it (a REG_DWORD in hex).
registry_value() {
    faked "$WINE_FAKETIME" "$WINELOADER" reg query "$1" /v "$2" 2>/dev/null </dev/null |
        tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
not() { ! "$@"; }
hash_of() { sha256sum <"$1" | cut -d' ' -f1; }
Program=$(hash_of "$E2E_BINARY")

# alter FILE: bytes past the end of the program's image, which Windows
# ignores: whether setup replaced the file then shows in its hash.
alter() { printf 'an older build' >>"$1"; }

# setup STATUS WHAT [ARGUMENT...]: runs setup, which ends with STATUS.
Runs=0
setup() {
    local status=$1 what=$2
    shift 2
    APP_LOG=$E2E_WORK/setup-$((++Runs))
    wine_run "$WINE_FAKETIME" "$Setup" "$@"
    check_exit "$what" "$status" 60
}

# start_clock FOLDER: the clock of an installed folder, as its shortcut
# starts it; Clock is its process.
start_clock() {
    APP_DIR=$1
    APP_LOG=$E2E_WORK/clock-$((++Runs))
    e2e_launch "$WINE_FAKETIME" "$1/orvalen.exe"
    Clock=$APP_PID
}
clock_ended() { process_gone "$Clock"; }

# double_click_saves: the clock's double-click, which saves and ends it.
double_click_saves() {
    read -r x y <<<"$(at_client "$APP_WID" 140 150)"
    double_click_at "$x" "$y"
    check_exit "a double-click ends the installed clock" 0 10
}

# uninstall FOLDER: its silent uninstall, which removes the folder last of
# all, once uninstall.exe has ended.
uninstall() {
    APP_LOG=$E2E_WORK/uninstall-$((++Runs))
    wine_run "$WINE_FAKETIME" "$1/uninstall.exe" /S
    check_exit "a silent uninstall ends with status 0" 0 60
    check "the program and its folder are gone" wait_until 30 test ! -e "$1"
}

setup 0 "a silent install ends with status 0" /S
check "the program is installed for the user" test -f "$Installed/orvalen.exe"
check "with its uninstaller" test -f "$Installed/uninstall.exe" -a -f "$Installed/uninstall.dat"
check "and the mark of an installed copy" test -f "$Installed/$Mark"
check "and a Start-menu entry" test -f "$StartMenu/Orvalen.lnk"
check "and an entry among the installed programs" registry_has "$UninstallEntry" UninstallString
check_eq "the entry names the publisher" "The Orvalen authors" "$(registry_value "$UninstallEntry" Publisher)"
Size=$(($(registry_value "$UninstallEntry" EstimatedSize)))
Files=$(($(du -sb --apparent-size "$Installed" | cut -f1) / 1024))
check "the entry's size is the folder's, in KB ($Size against $Files)" test $((Size - Files)) -ge -4 -a $((Size - Files)) -le 4
check "nothing starts it at login unless asked" not registry_has "$RunKey" Orvalen

start_clock "$Installed"
check_eq "the installed clock starts at its first place" "353 236 283 386" "$(geometry "$APP_WID")"
drag 1 493 386 -100 -50
double_click_saves
check "it saved to the user's application data" file_is "$APPDATA_DIR/setting.dat" 3795 2790 normal off on off
check "and nothing beside itself" test ! -e "$Installed/setting.dat"

# Setup run again while the clock runs: the clock ends as asked, writing
# nothing (the drag is not saved), and the new program takes the old one's
# place.
alter "$Installed/orvalen.exe"
start_clock "$Installed"
drag 1 393 336 100 50
setup 0 "setup run again while the clock runs ends with status 0" /S
check "the running clock ended" wait_until 10 clock_ended
check_eq "the new program took the old one's place" "$Program" "$(hash_of "$Installed/orvalen.exe")"
check "nothing of the new one is left beside it" test ! -e "$Installed/orvalen.exe.new"
check "the clock ended writing nothing" file_is "$APPDATA_DIR/setting.dat" 3795 2790 normal off on off

# A clock that does not answer (stopped) keeps its program: setup says so
# with status 2, silently, and leaves the old program whole.
alter "$Installed/orvalen.exe"
Old=$(hash_of "$Installed/orvalen.exe")
start_clock "$Installed"
kill -STOP "$Clock"
setup 2 "setup run again while the clock cannot end ends with status 2" /S
check_eq "the old program is left whole" "$Old" "$(hash_of "$Installed/orvalen.exe")"
check "nothing of the new one is left beside it" test ! -e "$Installed/orvalen.exe.new"
check "the entry is still there" registry_has "$UninstallEntry" UninstallString
# So does the uninstaller, which then leaves everything as it was.
APP_LOG=$E2E_WORK/uninstall-$((++Runs))
wine_run "$WINE_FAKETIME" "$Installed/uninstall.exe" /S
check_exit "an uninstall while the clock cannot end ends with status 2" 2 60
check_eq "the program is left whole" "$Old" "$(hash_of "$Installed/orvalen.exe")"
check "and its uninstaller, for another try" test -f "$Installed/uninstall.exe" -a -f "$Installed/uninstall.dat"
check "the entry is still there" registry_has "$UninstallEntry" UninstallString
kill -CONT "$Clock"
check "once it answers, the stopped clock ends as asked before" wait_until 10 clock_ended

# The uninstaller while the clock runs: all of it goes.
start_clock "$Installed"
uninstall "$Installed"
check "the running clock ended" clock_ended
check "the Start-menu entry is gone" test ! -e "$StartMenu/Orvalen.lnk"
check "the entry among the installed programs is gone" not registry_has "$UninstallEntry"
check "the user's settings stay" file_is "$APPDATA_DIR/setting.dat" 3795 2790 normal off on off

# A folder of the user's choice, with the start at login: an installed copy
# all the same.
setup 0 "an install into C:\\Tools\\Orvalen ends with status 0" /S /STARTATLOGIN '/D=C:\Tools\Orvalen'
check "the program is there" test -f "$Tools/orvalen.exe"
check "with the mark of an installed copy" test -f "$Tools/$Mark"
check "and not in the usual folder" test ! -e "$Installed"
check_eq "the entry names the folder" 'C:\Tools\Orvalen' "$(registry_value "$UninstallEntry" InstallLocation)"
check_eq "/STARTATLOGIN starts it at login" '"C:\Tools\Orvalen\orvalen.exe"' "$(registry_value "$RunKey" Orvalen)"
start_clock "$Tools"
check_eq "the clock there reads the user's settings" "253 186 283 386" "$(geometry "$APP_WID")"
drag 1 393 336 -100 -50
double_click_saves
check "and saves to them" file_is "$APPDATA_DIR/setting.dat" 2295 2040 normal off on off
check "never beside itself" test ! -e "$Tools/setting.dat"

# Setup run again, while the clock there runs with its dialog open,
# installs where the program is, and keeps the start at login.
alter "$Tools/orvalen.exe"
start_clock "$Tools"
must_open_dialog "the clock's dialog opens" 386
setup 0 "setup run again ends with status 0" /S
check "the running clock ended" wait_until 10 clock_ended
check "its dialog with it" wait_until 10 no_window
check_eq "the new program took the old one's place" "$Program" "$(hash_of "$Tools/orvalen.exe")"
check "nothing went to the usual folder" test ! -e "$Installed"
check_eq "the start at login stays" '"C:\Tools\Orvalen\orvalen.exe"' "$(registry_value "$RunKey" Orvalen)"

uninstall "$Tools"
check "nothing starts it at login any more" not registry_has "$RunKey" Orvalen
check "the entry among the installed programs is gone" not registry_has "$UninstallEntry"
check "the user's settings stay" file_is "$APPDATA_DIR/setting.dat" 2295 2040 normal off on off

# Setup by hand, its pages taken in turn with Return: with the entry gone it
# offers the usual folder again, and its finish page's "Run Orvalen" starts
# the installed clock, as the user, at the place of the user's settings.
setup_window() { xdotool search --onlyvisible --name '^Orvalen Setup' 2>/dev/null | head -n1; }
setup_shows() { [[ -n $(setup_window) ]]; }
looks_of() { import -window "$1" rgb:- 2>/dev/null | md5sum; }
looks_changed() { [[ $(looks_of "$1") != "$2" ]]; }
# The finish page has the wizard's dark picture down its left side.
finish_page_shows() {
    local pixel
    pixel=$(import -window "$(setup_window)" -crop 1x1+20+150 -depth 8 txt:- 2>/dev/null | tail -n1)
    [[ $pixel =~ \(([0-9]+),([0-9]+),([0-9]+) ]] && ((BASH_REMATCH[1] + BASH_REMATCH[2] < 200))
}
press_return() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key Return
}
APP_LOG=$E2E_WORK/setup-$((++Runs))
wine_run "$WINE_FAKETIME" "$Setup"
Setup_run=$APP_PID
check "setup by hand shows its window" wait_until 20 setup_shows
for page in components folder; do
    window=$(setup_window)
    before=$(looks_of "$window")
    press_return "$window"
    check "Return on the $page page goes on" wait_until 10 looks_changed "$window" "$before"
done
check "the install ends on the finish page" wait_until 60 finish_page_shows
check "into the usual folder" test -f "$Installed/orvalen.exe"
press_return "$(setup_window)"
APP_PID=$Setup_run
check_exit "Finish ends setup with status 0" 0 20
APP_PID=
check "Run Orvalen starts the clock" wait_until 20 app_window_appeared
check_eq "at the place of the user's settings" "153 136 283 386" "$(geometry "$APP_WID")"
uninstall "$Installed"
check "which the uninstaller ends" wait_until 10 no_window

e2e_finish
