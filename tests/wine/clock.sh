#!/usr/bin/env bash
# orvalen.exe under Wine: the face at a frozen time against the same
# pictures and places as on Linux, the saved place, a drag, the strip, and
# again once it went in, the dialog below the clock and its OK, the save by
# a double-click and the next start there, a save that cannot be written,
# and a second start.
# Usage: clock.sh ORVALEN_EXE ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
wine_e2e_init "$1" "$2"
Time=$WINE_FAKETIME
Face=283x386
Revealed=283x$((386 + RevealPixels))
EmblemOption="20 112"
BannerBox="170 66"

e2e_start first "$Time"
check_eq "first start: design place, normal size" "353 236 283 386" "$(geometry "$APP_WID")"
check "first start: the face is drawn" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check_slots "18:10:39 Sat 2003/04/19" <"$E2E_TESTS/saturday.slots"
cp "$E2E_WORK/face.png" "$E2E_WORK/wine-face.png"

# A second start of the same copy shows the first and ends, writing nothing.
First=$APP_PID
FirstWindow=$APP_WID
wine_run "$Time" "$APP_DIR/orvalen.exe"
check_exit "a second start ends with status 0" 0 20
APP_PID=$First
check_eq "one clock window still" "$FirstWindow" "$(visible_windows | tr '\n' ' ' | sed 's/ $//')"
check "the second start wrote nothing" test ! -e "$APP_DIR/setting.dat"

# A drag from the emblem moves the clock to the pixel and reveals the strip.
drag 1 493 386 100 50
check_eq "a drag moves the clock" "453 286" "$(geometry "$APP_WID" | cut -d' ' -f1,2)"
check_eq "a drag reveals the strip" "$Revealed" "$(size_of "$APP_WID")"
shot "$APP_WID"
cp "$E2E_WORK/face.png" "$E2E_WORK/wine-dragged.png"
check "the strip shows below the face" region_is 1 386 reveal-strip.png 282 21
check "the strip goes in and comes out again" strip_out_fresh 386
check "the strip shows its picture again" wait_for_face "$APP_WID" 1 386 reveal-strip.png 282 21

must_open_dialog "the strip's click opens the dialog" 386
check_eq_within 3 "the strip's click gives the strip's height back" "$Face" size_of "$APP_WID"
check_eq "the dialog opens below the clock, moved up onto the screen, 295 x 171" "453 629 295 171" \
    "$(geometry "$dialog")"
shot "$dialog"
cp "$E2E_WORK/face.png" "$E2E_WORK/wine-dialog.png"
check "the dialog shows its background" region_is 40 0 dialog-background.png 100 20 40 0

click_client "$dialog" $EmblemOption
click_client "$dialog" $BannerBox
click_client "$dialog" $DialogOk
check "OK closes the dialog" wait_until 5 no_dialog
check "OK applies the emblem style with the banner" wait_until 5 size_is "$APP_WID" 283x314
check "the banner shows below the emblem" wait_for_face "$APP_WID" 0 284 banner.png 283 28 4 2
check "the emblem at the corner" region_is 0 0 emblem.png 283 284

read -r sx sy <<<"$(at_client "$APP_WID" 140 150)"
double_click_at "$sx" "$sy"
check_exit "a double-click ends the program" 0 10
check "it saved the place and the choices, CR LF" file_is "$APP_DIR/setting.dat" 6795 4290 emblem on on off
check "nothing on standard error" test ! -s "$APP_LOG.stderr"

e2e_launch "$Time"
check_eq "the next start stands where the clock was left" "453 286 283 314" "$(geometry "$APP_WID")"
wine_stop

# A setting.dat of millions of blank lines shows the clock at most two
# seconds after a normal start, side by side.
started_in_ms() {
    local began
    began=$(now_ms)
    e2e_launch "$Time"
    echo $(($(now_ms) - began))
    wine_stop
}
e2e_prepare plain 1500 1500 normal off on off
plain_ms=$(started_in_ms)
e2e_prepare big
head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' '\n' >"$APP_DIR/setting.dat"
big_ms=$(started_in_ms)
log "  a normal start took $plain_ms ms, one with 5 MB of blank lines $big_ms ms"
check "5 MB of blank lines cost at most two seconds more" test $((big_ms - plain_ms)) -le 2000

# A copy in a folder nothing can be written to reads the file beside it and
# saves to the user's application data; when that cannot be written either,
# the save says so and ends with status 1, the user's file whole.
e2e_prepare locked 1500 1500 mini off on off
cp "$APP_DIR/setting.dat" "$E2E_WORK/locked.before"
if make_unwritable "$APP_DIR"; then
    e2e_launch "$Time"
    check_eq "unwritable folder: setting.dat beside the program read" "100 100 283 104" "$(geometry "$APP_WID")"
    double_click_at 116 155
    check_exit "unwritable folder: double-click ends the program" 0 10
    check "unwritable folder: saved in the user's application data" \
        file_is "$APPDATA_DIR/setting.dat" 1500 1500 mini off on off
    check "unwritable folder: setting.dat beside the program unchanged" \
        cmp -s "$E2E_WORK/locked.before" "$APP_DIR/setting.dat"

    write_settings "$APPDATA_DIR/setting.dat" 3000 750 mini off on off
    cp "$APPDATA_DIR/setting.dat" "$E2E_WORK/user.before"
    if make_unwritable "$APPDATA_DIR"; then
        e2e_launch "$Time"
        check_eq "the user's setting.dat read first" "200 50 283 104" "$(geometry "$APP_WID")"
        double_click_at 216 105
        check "unwritable application data: a message box titled Orvalen appears" wait_until 10 has_other_window
        check "unwritable application data: stderr names the file and the reason" \
            grep -q 'AppData\\Roaming\\Orvalen\\setting.dat: ' "$APP_LOG.stderr"
        check "unwritable application data: the program waits for the box" still_running 0
        box=$(other_windows | head -n1)
        if [[ -n $box ]]; then
            shot "$box" && cp "$E2E_WORK/face.png" "$E2E_WORK/wine-message.png"
            xdotool windowfocus --sync "$box" 2>/dev/null
            xdotool key Return
        fi
        check_exit "unwritable application data: Return dismisses the box, status 1" 1 10
        check "unwritable application data: the old setting.dat whole" \
            cmp -s "$E2E_WORK/user.before" "$APPDATA_DIR/setting.dat"
    fi
else
    log "note: this file system cannot make a folder unwritable for $(id -un); that case is not run"
fi

e2e_finish
