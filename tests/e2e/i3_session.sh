#!/usr/bin/env bash
# The clock under i3, a tiling window manager, on Xvfb. i3 floats a window
# whose size is fixed, without a frame, and places a new floating window as
# if it had i3's frame and title (2 and 18 px off the place it asked for).
# The clock still stands exactly at its saved place, follows a drag to the
# pixel, opens the dialog at its lower-left corner and saves where it stands;
# a start and a double-click with no drag save the place it started with.
# Usage: i3_session.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE REMOTE_POINTER_TOOL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" i3
Time="2003-04-19 18:10:39"

# i3_window WID: how i3 holds the window: floating or not, its border, its size.
i3_window() {
    i3-msg -t get_tree | jq -r --argjson wid "$1" \
        '.. | objects | select(.window? == $wid) | "\(.floating) \(.border) \(.rect.width)x\(.rect.height)"'
}

e2e_start place "$Time" 1500 750 normal off on off
check_eq "the clock takes the X11 path" xcb "$(qt_platform_of "$APP_PID")"
check_eq "i3 floats it at its size, without a frame" "auto_on none 283x386" "$(i3_window "$APP_WID")"
check_eq_within 2 "it stands exactly at its saved place" "100 50 283 386" geometry "$APP_WID"
check "it asks for no attention" asks_no_attention "$APP_WID"
check "the face shows" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check_slots "face" <<'EOF_SLOTS'
0 0 title-bar.png 283 28            # title bar, with no frame over it
0 28 emblem.png 283 284             # emblem
EOF_SLOTS

read -r x y <<<"$(at_client "$APP_WID" 140 150)"
drag 1 "$x" "$y" 137 91
check_eq_within 3 "a drag moves it exactly" "237 141" place_of "$APP_WID"

must_open_dialog "the strip's click opens the dialog" 386
check_eq_within 3 "i3 floats the dialog at its lower-left corner" "237 527 295 171" geometry "$dialog"
click_client "$dialog" $DialogOk
check "OK closes it" wait_until 3 no_dialog

double_click_saves "the dragged place" 3555 2115 normal off on off

e2e_start still "$Time" 3000 1500 normal off on off
check_eq_within 2 "the next start stands at its place" "200 100 283 386" geometry "$APP_WID"
double_click_saves "the place it started with" 3000 1500 normal off on off

e2e_finish
