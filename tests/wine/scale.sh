#!/usr/bin/env bash
# orvalen.exe under Wine at a scale of 2 (192 DPI): the window at the
# monitor's pixels of the clock's place and twice its size, the face drawn
# from the 2x pictures to the pixel, a drag that the clock follows in its
# own pixels, the dialog below it at 2x, the save in the clock's twips, and
# the next start there.
# Usage: scale.sh ORVALEN_EXE ASSETS_FOLDER
# Room for the face and the dialog below it at twice their size.
export E2E_SCREEN=1920x1400
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2"
faked "$WINE_FAKETIME" "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f \
    >/dev/null 2>&1 </dev/null || die "cannot set Wine's DPI"

e2e_start scaled "$WINE_FAKETIME"
check_eq "at 2x: the first place and the normal size, in the monitor's pixels" "706 472 566 772" \
    "$(geometry "$APP_WID")"
check "at 2x: the face is drawn" wait_for_face "$APP_WID" 64 640 2x/large-digits/8.png
check_slots "at 2x, 18:10:39 Sat 2003/04/19" <<'FACE'
0 0 2x/title-bar.png 566 56                 # title bar, cut by the emblem below and the right edge
0 56 2x/emblem.png 566 568                  # emblem, its last columns beyond the right edge
8 640 2x/large-digits/1.png                 # hour tens
64 640 2x/large-digits/8.png                # hour units
256 670 2x/dial/78.png                      # dial: second 39 is frame 78
424 640 2x/numbers/4.png                    # month
504 728 2x/weekdays/sat-bright.png 62 42    # Sat bright, cut by the right edge
FACE
cp "$E2E_WORK/face.png" "$E2E_WORK/wine-2x-face.png"

# A drag of 100 x 50 of the monitor's pixels is 50 x 25 of the clock's.
drag 1 986 772 100 50
check_eq "at 2x: a drag moves the clock" "806 522" "$(geometry "$APP_WID" | cut -d' ' -f1,2)"
check_eq "at 2x: a drag reveals the strip, 21 of the clock's pixels" "566x814" "$(size_of "$APP_WID")"

# The strip's click opens the dialog below the clock, moved up onto the
# screen (700 of the clock's pixels high), at twice its size.
read -r x y <<<"$(at_client "$APP_WID" 280 792)"
click_at "$x" "$y"
dialog=
check "at 2x: the strip's click opens the dialog" wait_until 5 has_other_window
dialog=$(dialog_window)
if [[ -n $dialog ]]; then
    check_eq "at 2x: the dialog below the clock, moved up onto the screen" "806 1058 590 342" "$(geometry "$dialog")"
    shot "$dialog"
    cp "$E2E_WORK/face.png" "$E2E_WORK/wine-2x-dialog.png"
    check "at 2x: the dialog shows its background" region_is 80 0 2x/dialog-background.png 200 40 80 0
    click_client "$dialog" 540 280
    check "at 2x: OK closes the dialog" wait_until 5 no_dialog
fi

read -r x y <<<"$(at_client "$APP_WID" 280 300)"
double_click_at "$x" "$y"
check_exit "at 2x: a double-click ends the program" 0 10
check "at 2x: it saved the place in the clock's twips" file_is "$APP_DIR/setting.dat" 6045 3915 normal off on off

e2e_launch "$WINE_FAKETIME"
check_eq "at 2x: the next start stands where the clock was left" "806 522 566 772" "$(geometry "$APP_WID")"
wine_stop

e2e_finish
