#!/usr/bin/env bash
# Under GNOME's compositor (headless mutter, through its Xwayland), which
# keeps a window's top on the screen: the clock stands where mutter lets it,
# and the model with it. A drag past the top edge stops there and follows
# again as the pointer comes back, a double-click on the shield saves where
# the clock stands, and so does one after a start at a place mutter refused.
# A close by the window manager ends it at once and writes nothing.
# Usage: edge.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL ...
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" mutter
WmClose=$3
Time="2003-04-19 18:10:39"

e2e_start edge "$Time" 1500 750 normal off on off
check_eq "the saved place is honoured" "100 50 283 386" "$(geometry "$APP_WID")"
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
drag 1 "$x" "$y" 30 -250
check_eq_within 3 "a drag past the top edge stops there" "130 0" place_of "$APP_WID"
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
drag 1 "$x" "$y" 10 20
check_eq_within 3 "the next drag follows the pointer exactly" "140 20" place_of "$APP_WID"
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
drag 1 "$x" "$y" 0 -100
check_eq_within 3 "at the edge again" "140 0" place_of "$APP_WID"
double_click_saves "after a drag past the edge" 2100 0 normal off on off

# A place above and left of the screen, saved by hand: mutter puts the clock
# on the screen, and that is where it stands for the program too.
e2e_start refused "$Time" -4050 -2250 normal off on off
read -r gx gy _ <<<"$(geometry "$APP_WID")"
check "mutter keeps the clock on the screen" test "$gx" -ge 0 -a "$gy" -ge 0
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
drag 1 "$x" "$y" 100 30
check_eq_within 3 "a drag moves it exactly from there" "$((gx + 100)) $((gy + 30))" place_of "$APP_WID"
double_click_saves "after a start at a refused place" $(((gx + 100) * 15)) $(((gy + 30) * 15)) normal off on off

# A window list's close request.
e2e_start close "$Time" 1500 750 normal off on off
cp "$APP_DIR/setting.dat" "$E2E_WORK/setting.before"
"$WmClose" --ask-window-manager "$APP_WID"
check_exit "mutter's close ends the clock at once, with status 0" 0 2
check "setting.dat is as it was, byte for byte" cmp -s "$E2E_WORK/setting.before" "$APP_DIR/setting.dat"

e2e_finish
