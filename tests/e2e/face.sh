#!/usr/bin/env bash
# The normal face at frozen times: the window's first place and size, and
# every readout slot pixel-identical to its bank picture at its place; the
# same face where the X server refuses the clock's pictures.
# Usage: face.sh ORVALEN_BINARY ASSETS_FOLDER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$1" "$2"

# Saturday 2003-04-19, 18:10:39: the example second of the clock.
e2e_start saturday "2003-04-19 18:10:39"
check_eq "first start: design place, normal size" "353 236 283 386" "$(geometry "$APP_WID")"
check "saturday: the face shows" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check_slots "18:10:39 Sat 2003/04/19" <"$E2E_TESTS/saturday.slots"
# The wall clock must really stand still, or every check above is luck:
# more than a second passes, with nothing to wait for.
sleep 1.2
shot "$APP_WID"
check "clock frozen: dial still at frame 78 after more than a second" region_is 128 335 dial/78.png
kill "$APP_PID"
cp "$E2E_WORK/face.png" "$E2E_WORK/server-drawn.png"

# Drawn by Qt's painter, as on platforms without an X server, the face is
# the same to the pixel.
ORVALEN_CLIENT_PAINTING=1 e2e_start client-painted "2003-04-19 18:10:39"
check "client-painted: the face shows" wait_for_face "$APP_WID" 32 320 large-digits/8.png
check "the painter draws the face the server draws" \
    test "$(compare -metric AE "$E2E_WORK/face.png" "$E2E_WORK/server-drawn.png" null: 2>&1)" = 0
kill "$APP_PID"

# An X server that refuses the clock's pictures, at the check when the clock
# starts or once it runs (ORVALEN_SERVER_REFUSES makes it): never a blank
# window, Qt paints the same face, and the clock says so once.
same_as_server_drawn() {
    shot "$APP_WID" && test "$(compare -metric AE "$E2E_WORK/face.png" "$E2E_WORK/server-drawn.png" null: 2>&1)" = 0
}
for when in start later; do
    ORVALEN_SERVER_REFUSES=$when e2e_start "refused-$when" "2003-04-19 18:10:39"
    check "refused $when: the face is painted whole" wait_until 5 same_as_server_drawn
    check_eq "refused $when: said once on standard error" 1 \
        "$(grep -c "the X server refused the clock's pictures; the clock paints them itself" "$APP_LOG.stderr")"
    kill "$APP_PID"
done

# A clock standing partly past the screen's edge, its middle beyond it:
# the server has no pixel of that part to give back, which is no refusal.
read -r Width _ <<<"$(xdotool getdisplaygeometry)"
convert "$E2E_WORK/server-drawn.png" -crop 100x386+0+0 +repage "$E2E_WORK/edge-expected.png"
edge_part_drawn() {
    import -window root -crop "100x386+$((Width - 100))+50" +repage "$E2E_WORK/edge.png" 2>/dev/null &&
        test "$(compare -metric AE "$E2E_WORK/edge.png" "$E2E_WORK/edge-expected.png" null: 2>&1)" = 0
}
e2e_start past-the-edge "2003-04-19 18:10:39" $(((Width - 100) * 15)) 750 normal off on off
check "past the edge: the part on the screen is drawn" wait_until 5 edge_part_drawn
check "past the edge: drawn by the server, with nothing on standard error" silent "$APP_LOG.stderr"
kill "$APP_PID"

# A morning hour has no leading zero; December 31 is the last entry of the
# number bank; Wednesday lights the fourth label.
e2e_start wednesday "2003-12-31 09:05:07"
check "wednesday: the face shows" wait_for_face "$APP_WID" 32 320 large-digits/9.png
check_slots "9:05:07 Wed 2003/12/31" <<'EOF'
4 320 large-digits/blank.png        # hour tens blank
32 320 large-digits/9.png           # hour units
72 320 large-digits/0.png           # minute tens
100 320 large-digits/5.png          # minute units
128 335 dial/14.png                 # dial: second 7 is frame 14
160 320 small-digits/2.png          # year 1st digit
196 320 small-digits/3.png          # year 4th digit
212 320 numbers/12.png              # month
252 320 numbers/31.png              # day
88 364 weekdays/tue-dim.png         # Tue dim
128 364 weekdays/wed-bright.png     # Wed bright
172 364 weekdays/thu-dim.png        # Thu dim
252 364 weekdays/sat-dim.png 31 21  # Sat dim
EOF
kill "$APP_PID"

# Just after midnight on a Monday: the wide Monday label lies under Tuesday's.
e2e_start monday "2003-04-21 00:30:00"
check "monday: the face shows" wait_for_face "$APP_WID" 72 320 large-digits/3.png
check_slots "0:30:00 Mon 2003/04/21" <<'EOF'
4 320 large-digits/blank.png        # hour tens blank
32 320 large-digits/0.png           # hour units
72 320 large-digits/3.png           # minute tens
100 320 large-digits/0.png          # minute units
128 335 dial/0.png                  # dial: second 0 is frame 0
252 320 numbers/21.png              # day
4 364 weekdays/sun-dim.png          # Sun dim
44 364 weekdays/mon-bright.png 44 21    # Mon bright, up to where Tue covers it
88 364 weekdays/tue-dim.png         # Tue dim, on top of Monday's overhang
252 364 weekdays/sat-dim.png 31 21  # Sat dim
EOF
kill "$APP_PID"

e2e_finish
