#!/usr/bin/env bash
# orvalen.exe under Wine with a Linux window manager, openbox: the clock's
# window managed from its first showing, at its saved place; a drag that
# leaves it where the pointer left it; the dialog below it and above it;
# after the dialog, a drag as exact; the save by a double-click.
# Usage: openbox.sh ORVALEN_EXE ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2" openbox
window_manager_is Openbox || die "openbox does not manage the screen"

# managed WID: the window manager manages the window: it is no
# override-redirect window, and is among the clients it lists.
managed() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: no' &&
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf '0x%x' "$1")"
}

# frame_of WID: the window the window manager framed it in; a new one
# each time the window is mapped again as a managed one.
frame_of() { xwininfo -tree -id "$1" 2>/dev/null | awk '/Parent window id/ {print $4}'; }

# stacked_above TOP BELOW: the window manager stacks TOP above BELOW.
# The list goes from the bottom up.
stacked_above() {
    local top below
    top=$(printf '0x%x' "$1") below=$(printf '0x%x' "$2")
    [[ $(xprop -root -notype _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g' | tr ' ' '\n' |
        grep -x -e "$top" -e "$below" | tr '\n' ' ') == "$below $top " ]]
}

# drag_settles LABEL DX DY "X Y": a drag of the emblem by (DX, DY) leaves
# the clock at X Y once the window manager has made every move.
drag_settles() {
    local x y
    read -r x y <<<"$(at_client "$APP_WID" 140 150)"
    drag 1 "$x" "$y" "$2" "$3"
    place_settles "$APP_WID" || log "  the clock still moved 10 s after the drag"
    check_eq "$1" "$4" "$(place_of "$APP_WID")"
}

e2e_start managed "$WINE_FAKETIME" 6000 3000 normal off on off
check "the clock's window is managed from the start" wait_until 5 managed "$APP_WID"
place_settles "$APP_WID"
check_eq "it stands at its saved place" "400 200 283 386" "$(geometry "$APP_WID")"
frame=$(frame_of "$APP_WID")

drag_settles "a drag moves it to the pixel" 60 40 "460 240"

must_open_dialog "the strip's click opens the dialog" 386
check_eq "the dialog opens below the clock" "460 626 295 171" "$(geometry "$dialog")"
check "the dialog stands above the clock" stacked_above "$dialog" "$APP_WID"
check_eq "the clock was not mapped again for the dialog" "$frame" "$(frame_of "$APP_WID")"
click_client "$dialog" $DialogOk
check "OK closes the dialog" wait_until 5 no_dialog

drag_settles "after the dialog, a drag moves it to the pixel" -60 -40 "400 200"

double_click_saves "after the drags" 6000 3000 normal off on off

e2e_finish
