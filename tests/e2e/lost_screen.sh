#!/usr/bin/env bash
# The clock's screen goes while it runs. On a bare X server with two
# monitors side by side, the right one, where the clock stands, is removed
# and the screen made smaller to what is left: the clock comes back to its
# design place. Under openbox the resolution is lowered under a clock
# standing beyond the new edge: openbox moves it, the clock's own rule may
# too, and it stands where they leave it, some of it on the screen. Either
# way a drag then moves it exactly, a move by another program stays, and a
# double-click saves where it stands.
# Usage: lost_screen.sh ORVALEN_BINARY ASSETS_FOLDER ... xvfb|openbox
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
Session=$6
E2E_SCREEN=2304x800 e2e_init "$1" "$2" "$Session"
command -v xrandr >/dev/null || die "missing tool: xrandr"
Time="2003-04-19 18:10:39"

if [[ $Session == xvfb ]]; then
    xrandr --setmonitor left 1280/339x800/212+0+0 screen >/dev/null
    xrandr --setmonitor right 1024/271x768/203+1280+0 none >/dev/null
fi
e2e_start lost "$Time" 24000 1500 normal off on off
check_eq "$Session: the clock stands at its saved place" "1600 100 283 386" "$(geometry "$APP_WID")"

[[ $Session == xvfb ]] && xrandr --delmonitor right >/dev/null
# Xvfb refuses a framebuffer smaller than its output's mode: the output
# gets a smaller mode instead.
xrandr --newmode 1280x800 0 1280 0 0 0 800 0 0 0 2>/dev/null
xrandr --addmode screen 1280x800 && xrandr --output screen --mode 1280x800 || die "the screen could not be made smaller"
check_eq "$Session: the screen is smaller" "1280 800" "$(xdotool getdisplaygeometry)"

# Some of the emblem's left edge shows.
left_edge_shows() {
    local x y
    read -r x y _ <<<"$(geometry "$APP_WID")"
    ((x >= 0 && x + 20 <= 1280 && y + 28 >= 0 && y + 312 <= 800))
}
if [[ $Session == xvfb ]]; then
    check "$Session: the clock comes back to its design place" wait_until 3 geometry_is "$APP_WID" "353 236 283 386"
    check "$Session: the face shows there" wait_for_face "$APP_WID" 32 320 large-digits/8.png
else
    check "$Session: the clock comes back onto the screen" wait_until 3 left_edge_shows
fi
place_settles "$APP_WID" || fail "$Session: the clock still moved after 10 s"
check "$Session: the clock still runs" still_running 0
log "$Session: the clock came back to $(geometry "$APP_WID")"

read -r gx gy _ <<<"$(geometry "$APP_WID")"
read -r x y <<<"$(at_client "$APP_WID" 10 150)"
drag 1 "$x" "$y" -137 91
check_eq_within 3 "$Session: a drag from there moves it exactly" "$((gx - 137)) $((gy + 91))" place_of "$APP_WID"
# A move by another program stays: the clock does not ask for its own place
# again.
xdotool windowmove "$APP_WID" 500 300
check "$Session: a move from outside takes the clock there" wait_until 2 geometry_is "$APP_WID" "500 300 283 407"
# Time for a wrong move back to show, not a wait for anything.
sleep 2
check_eq "$Session: and it stays there" "500 300" "$(geometry "$APP_WID" | cut -d' ' -f1,2)"
double_click_saves "$Session: the place it came back to, dragged, then moved from outside" 7500 4500 normal off on off

e2e_finish
