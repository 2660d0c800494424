#!/usr/bin/env bash
# The clock on X11 while the screen's scale changes: an XSETTINGS daemon's
# Xft/DPI, as desktops set it, turned from 96 to 192 dots per inch. Qt's
# pixel ratio follows, and the clock with it: within seconds it shows its
# 2x pictures, twice the size, at the same logical place, and a double-click
# saves that place. Before, it kept its 1x size in pixels, drawn from the 2x
# pictures, and cut them off.
# Usage: scale_x11.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
command -v xsettingsd >/dev/null || { log "missing tool: xsettingsd"; exit 1; }
# Room for the clock at twice its size.
E2E_SCREEN=1600x1200 e2e_init "$1" "$2"

# dots_per_inch DPI: the daemon's Xft/DPI, in its 1024ths of a dot.
dots_per_inch() {
    printf 'Xft/DPI %d\n' $(($1 * 1024)) >"$E2E_WORK/xsettings"
    [[ -n ${Settings:-} ]] && kill -HUP "$Settings"
}
dots_per_inch 96
xsettingsd -c "$E2E_WORK/xsettings" >"$E2E_WORK/xsettingsd.log" 2>&1 &
Settings=$!
E2E_PIDS+=("$Settings")

# title_bar_at DENSITY X Y: the screen shows the title bar of that density
# with its corner at that pixel.
title_bar_at() {
    local picture=title-bar.png
    (($1 == 2)) && picture=2x/title-bar.png
    E2E_FACE_SIZE="$((283 * $1)) $((28 * $1))"
    import -window root -crop "${E2E_FACE_SIZE/ /x}+$2+$3" +repage "$E2E_WORK/face.png" 2>/dev/null &&
        region_is 0 0 "$picture" "$((283 * $1))" "$((28 * $1))" 2>/dev/null
}

e2e_start place "2003-04-19 18:10:39" 1500 750 normal off on off
check "at 96 dots per inch the clock stands at 100,50" wait_until 5 title_bar_at 1 100 50
dots_per_inch 192
check "at 192, within 4 s, the 2x title bar stands at 200,100 of the screen's pixels" wait_until 4 title_bar_at 2 200 100
check_eq_within 4 "the window is twice the size in pixels" "566x772" size_of "$APP_WID"
check "the 2x face shows whole" wait_until 4 shot_shows "$APP_WID" 64 640 2x/large-digits/8.png
read -r x y <<<"$(at_client "$APP_WID" 280 300)"
double_click_at "$x" "$y"
check_exit "a double-click ends the program" 0 5
check "having saved the same logical place" file_is "$APP_DIR/setting.dat" 1500 750 normal off on off

e2e_finish
