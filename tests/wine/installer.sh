#!/usr/bin/env bash
# The installer under Wine: a silent install for the user alone, the
# installed clock starting and saving to %APPDATA%\Orvalen (never beside
# itself), and a silent uninstall that leaves that file.
# Usage: installer.sh ORVALEN_EXE ASSETS_FOLDER SETUP_EXE
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2"
Setup=$3
[[ -f $Setup ]] || die "no installer at $Setup"
Installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Orvalen
StartMenu=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
APP_LOG=$E2E_WORK/setup

wine_run "$WINE_FAKETIME" "$Setup" /S
check_exit "a silent install ends with status 0" 0 60
check "the program is installed for the user" test -f "$Installed/orvalen.exe"
check "with its uninstaller" test -f "$Installed/uninstall.exe"
check "and a Start-menu entry" test -f "$StartMenu/Orvalen.lnk"
check "nothing starts it at login unless asked" \
    sh -c "! grep -qi '\"Orvalen\"=' '$WINEPREFIX/user.reg'"

APP_DIR=$Installed
APP_LOG=$E2E_WORK/installed
e2e_launch "$WINE_FAKETIME" "$Installed/orvalen.exe"
check_eq "the installed clock starts at its first place" "353 236 283 386" "$(geometry "$APP_WID")"
drag 1 493 386 -100 -50
double_click_saves_to() {
    read -r x y <<<"$(at_client "$APP_WID" 140 150)"
    double_click_at "$x" "$y"
    check_exit "a double-click ends the installed clock" 0 10
}
double_click_saves_to
check "it saved to the user's application data" file_is "$APPDATA_DIR/setting.dat" 3795 2790 normal off on off
check "and nothing beside itself" test ! -e "$Installed/setting.dat"

APP_LOG=$E2E_WORK/uninstall
wine_run "$WINE_FAKETIME" "$Installed/uninstall.exe" /S
check_exit "a silent uninstall ends with status 0" 0 60
# The uninstaller runs on from a copy of itself, which removes the folder.
check "the program is gone" wait_until 30 test ! -e "$Installed"
check "the Start-menu entry is gone" test ! -e "$StartMenu/Orvalen.lnk"
check "the user's settings stay" file_is "$APPDATA_DIR/setting.dat" 3795 2790 normal off on off

e2e_finish
