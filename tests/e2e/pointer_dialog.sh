#!/usr/bin/env bash
# Moving and configuring the clock with real pointer and key events: drags
# with any button, the reveal strip and its collapse, the settings dialog's
# place, its keyboard, its OK, its own drag and a close by the window system.
# Usage: pointer_dialog.sh ORVALEN_BINARY ASSETS_FOLDER WM_CLOSE_TOOL
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2"
WmClose=$3
Time="2003-04-19 18:10:39"
Face=283x386
Revealed=283x$((386 + RevealPixels))
# Client places of the dialog's controls, in pixels.
SmartOption="20 90"
EmblemOption="20 112"
BannerBox="170 66"
AmPmBox="170 112"

e2e_start pointer "$Time"

# Any button drags, from the emblem, a readout slot or the weekday row; the
# strip comes out with the first move.
drag 1 493 386 100 50
check_eq_within 3 "left-button drag from the emblem" "453 286" place_of "$APP_WID"
check_eq_within 3 "a drag reveals the strip" "$Revealed" size_of "$APP_WID"
drag 3 493 621 -50 -20
check_eq_within 3 "right-button drag from the hour digit" "403 266" place_of "$APP_WID"
drag 2 553 638 -50 -30
check_eq_within 3 "middle-button drag from the weekday row" "353 236" place_of "$APP_WID"

# The strip collapses about five seconds (300 ticks of 16 ms) after it came
# out, however the pointer moved since; a press on it starts no drag.
check "the strip collapses within seven seconds" wait_until 7 size_is "$APP_WID" "$Face"
read -r sx sy <<<"$(at_client "$APP_WID" 140 150)"
move_in_steps "$sx" "$sy" $((sx + 4)) $((sy + 4)) 2
check "a move reveals it again" wait_until 2 size_is "$APP_WID" "$Revealed"
read -r sx sy <<<"$(at_client "$APP_WID" 60 396)"
drag 1 "$sx" "$sy" 80 40
check_eq "a press on the strip starts no drag" "353 236" "$(geometry "$APP_WID" | cut -d' ' -f1,2)"

# The strip's click opens the dialog at the clock's bottom-left corner.
must_open_dialog "the strip's click opens the dialog" 386
check_eq_within 3 "the strip's click gives the strip's height back" "$Face" size_of "$APP_WID"
check_eq_within 3 "the dialog opens at the clock's bottom-left corner, 295 x 171" "353 622 295 171" geometry "$dialog"

# With the dialog out, the clock neither drags nor reveals.
drag 1 540 400 60 30
check_eq "no drag while the dialog is out" "353 236 283 386" "$(geometry "$APP_WID")"

# A close by the window system discards the choices.
check "the emblem style takes the click" click_changes "$dialog" $EmblemOption
check "the banner box takes the click" click_changes "$dialog" $BannerBox
"$WmClose" "$dialog"
check "a close by the window system hides the dialog" wait_until 3 no_dialog
check_eq "and applies nothing" "$Face" "$(size_of "$APP_WID")"

# Keyboard: Down picks the next style, Tab goes on through the boxes, Space
# ticks the am/pm one; Return and Escape do nothing. The am/pm box shows
# when the keys before each space have been taken.
check "the dialog opens again" open_dialog 386
xdotool windowfocus "$dialog" 2>/dev/null
check "the dialog has the keyboard" wait_until 3 focus_is "$dialog"
am_pm_ticked() {
    local x y
    read -r x y <<<"$AmPmBox"
    shot "$dialog" && region_has_dark $((x - 2)) $((y - 2)) 5 5
}
am_pm_empty() { shot "$dialog" && ! am_pm_ticked; }
xdotool key Down Tab Tab Tab space
wait_until 3 am_pm_ticked || fail "the keys did not tick the am/pm box"
xdotool key Return Escape space
wait_until 3 am_pm_empty || fail "a space after Return and Escape did not untick the am/pm box"
check "Return and Escape leave the dialog open" has_other_window
xdotool key space
wait_until 3 am_pm_ticked || fail "a space did not tick the am/pm box again"
check_eq "nothing applied before OK" "$Face" "$(size_of "$APP_WID")"

# The dialog drags by its background only.
read -r dx dy <<<"$(at_client "$dialog" 150 20)"
drag 1 "$dx" "$dy" 40 -30
check_eq_within 3 "the dialog drags by its background" "393 592" place_of "$dialog"
read -r ox oy <<<"$(at_client "$dialog" $DialogOk)"
xdotool mousemove "$ox" "$oy" mousedown 1
move_in_steps "$ox" "$oy" $((ox + 30)) $((oy + 30)) 3
check_eq "a press on OK drags nothing" "393 592" "$(geometry "$dialog" | cut -d' ' -f1,2)"
xdotool mousemove "$ox" "$oy" mouseup 1
check "OK closes the dialog" wait_until 3 no_dialog
check_eq "OK applies the smart style at once" "283x104" "$(size_of "$APP_WID")"
check "with 12-hour time: 6 pm" wait_for_face "$APP_WID" 0 56 marks/pm-bright.png
check_slots "the smart face with am/pm" <<'EOF'
0 39 marks/am-dim.png               # am mark dim
62 39 large-digits/6.png            # hour units: 6 pm
EOF

# Near the screen's lower edge the dialog moves up just enough to be seen.
read -r sx sy <<<"$(at_client "$APP_WID" 140 60)"
drag 1 "$sx" "$sy" 0 364
check "the dialog opens near the lower edge" open_dialog 104
check_eq_within 3 "it lies wholly on the screen" "353 629" place_of "$dialog"
click_client "$dialog" $SmartOption
click_client "$dialog" $DialogOk
check "OK closes it" wait_until 3 no_dialog

# What the user chose and where the clock stands is what a double-click saves.
read -r sx sy <<<"$(at_client "$APP_WID" 140 60)"
double_click_at "$sx" "$sy"
check_exit "double-click ends the program" 0 5
check "setting.dat holds the dragged place and the chosen settings" \
    file_is "$APP_DIR/setting.dat" 5295 9000 mini off on on

e2e_finish
