#!/usr/bin/env bash
# The clock under sway, a tiling Wayland compositor, through its Xwayland,
# as ORVALEN_WINDOW=x11 chooses (its own choice there, a layer surface, is
# layer_session.sh's): headless, as an unprivileged user of the test's own.
# sway floats a window whose size is fixed, without a frame, centres it and
# ignores the moves it asks for. The clock then hands a drag to sway's own
# move (through a pointer device on sway's seat), but not a click, and saves
# the place where it then stands.
# Usage: sway_session.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL LAG_PROBE REMOTE_POINTER_TOOL SEAT_POINTER_TOOL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2" sway
SeatPointer=$6
Time="2003-04-19 18:10:39"

# sway_window WID: how sway holds the window: its kind of node, its size,
# and whether sway draws a frame or a title around it.
sway_window() {
    swaymsg -t get_tree | jq -r --argjson wid "$1" '.. | objects | select(.window? == $wid) |
        "\(.type) \(.rect.width)x\(.rect.height) " +
        (if (.border == "none" or .border == "csd") and .deco_rect.height == 0 then "frameless" else "framed" end)'
}

# sway_placed_it WID: the X server has the window where sway's tree says it
# stands, at the size the program asked for last.
sway_placed_it() {
    local rect
    rect=$(swaymsg -t get_tree | jq -r --argjson wid "$1" '.. | objects | select(.window? == $wid) |
        "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"')
    [[ -n $rect && $rect == "$(geometry "$1")" && $rect == *" ${2/x/ }" ]]
}

remote_pointer_start "$SeatPointer"
e2e_prepare place 1500 750 normal off on off
e2e_launch "$Time" env ORVALEN_WINDOW=x11
check_eq "the clock takes the X11 path" xcb "$(qt_platform_of "$APP_PID")"
check_eq "sway floats it at its size, without a frame" "floating_con 283x386 frameless" "$(sway_window "$APP_WID")"
log "sway placed it at $(geometry "$APP_WID")"
check "the face shows" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check_slots "face" <<'EOF_SLOTS'
0 0 title-bar.png 283 28            # title bar
0 28 emblem.png 283 284             # emblem
EOF_SLOTS

# The pointer's arrival brings the strip out, and sway places the taller
# window anew: the drag starts from where the clock then stands.
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
move_in_steps $((x - 4)) $((y - 4)) "$x" "$y" 2
check "a move over the clock brings the strip out" wait_until 3 size_is "$APP_WID" "283x$((386 + RevealPixels))"
wait_until 3 sway_placed_it "$APP_WID" "283x$((386 + RevealPixels))" || fail "sway did not place the taller clock"
read -r x0 y0 _ <<<"$(geometry "$APP_WID")"
read -r x y <<<"$(at_client "$APP_WID" 140 150)"
# A click is no drag: sway's move must not go on without the button.
click_at "$x" "$y"
move_in_steps "$x" "$y" $((x - 60)) $((y - 40)) 4
check_eq "a click leaves it where it stands" "$x0 $y0" "$(geometry "$APP_WID" | cut -d' ' -f1,2)"
# The drag's press must not make a double-click with the click.
sleep $NoDoubleClickSeconds
drag 1 "$x" "$y" 137 91
# sway moves the window from where its pointer is when the program hands
# the drag over, at the drag's first pixel: from then on, to the pixel.
check_eq_within 3 "a drag is sway's move of the clock, exact after its first pixel" "$((x0 + 136)) $((y0 + 91))" \
    place_of "$APP_WID"
read -r x1 y1 _ <<<"$(geometry "$APP_WID")"
check "the clock is still up" still_running 0

double_click_saves "the place where it stands" $((x1 * 15)) $((y1 * 15)) normal off on off

e2e_finish
