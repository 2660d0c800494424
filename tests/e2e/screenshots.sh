# Pictures of the screen: a shot of a window's area, compared pixel for
# pixel with the bank pictures under assets/, a region at a time.

E2E_FACE_SIZE="0 0"
declare -A E2E_SIZES=()

# shot WID: a screenshot of the window's area, in client coordinates, in
# $E2E_WORK/face.png; the window must lie wholly on the screen. A rootless
# X server (Xwayland) has no picture of its root, only of each window.
shot() {
    local wid=$1 g
    g=$(geometry "$wid") || return 1
    set -- $g
    E2E_FACE_SIZE="$3 $4"
    if ((E2E_ROOTLESS)); then
        import -window "$wid" "$E2E_WORK/face.png"
    else
        import -window root "$E2E_WORK/screen.png" &&
            convert "$E2E_WORK/screen.png" -crop "$3x$4+$1+$2" +repage "$E2E_WORK/face.png"
    fi
}

picture_size() {
    local file=$1
    [[ -n ${E2E_SIZES[$file]:-} ]] || E2E_SIZES[$file]=$(identify -format '%wx%h' "$file" 2>/dev/null)
    echo "${E2E_SIZES[$file]}"
}

# region_is X Y PICTURE [W H [PX PY]]: the shot shows the picture (a path
# under assets/), or its W x H part from (PX, PY), at client place (X, Y).
region_is() {
    local x=$1 y=$2 file=$E2E_ASSETS/$3 size w h
    size=$(picture_size "$file")
    [[ -n $size ]] || { log "  no picture $3"; return 1; }
    w=${4:-${size%x*}} h=${5:-${size#*x}}
    local px=${6:-0} py=${7:-0}
    # compare quietly measures only the overlap of images of unequal sizes,
    # so both crops must lie wholly inside their images.
    local fw fh
    read -r fw fh <<<"$E2E_FACE_SIZE"
    if ((px + w > ${size%x*} || py + h > ${size#*x} || x < 0 || y < 0 || x + w > fw || y + h > fh)); then
        log "  region ${w}x${h} at ($x,$y) of $3 does not fit"
        return 1
    fi
    local diff
    diff=$(compare -metric AE "$E2E_WORK/face.png[${w}x${h}+${x}+${y}]" "$file[${w}x${h}+${px}+${py}]" null: 2>&1)
    [[ $diff == 0 ]] || { log "  ($x,$y) ${w}x${h} vs $3: $diff pixels differ"; return 1; }
}

# check_slots WHAT: checks every row "X Y PICTURE [W H [PX PY]] [# note]" of
# standard input against the last shot.
check_slots() {
    local what=$1 line note
    while IFS= read -r line; do
        note=${line#*#}
        [[ $note == "$line" ]] && note=
        note=${note# }
        line=${line%%#*}
        read -r -a args <<<"$line"
        ((${#args[@]} == 0)) && continue
        check "$what: ${note:-${args[*]}}" region_is "${args[@]}"
    done
}

# wait_for_face WID X Y PICTURE: shoots until the picture shows at its place,
# so that checks start only once the window has been painted.
wait_for_face() {
    local wid=$1
    shift
    wait_until 5 shot_shows "$wid" "$@"
}
shot_shows() {
    local wid=$1
    shift
    shot "$wid" && region_is "$@" 2>/dev/null
}

# keep_shot NAME: keeps the last shot under NAME, to compare later ones with.
keep_shot() { cp "$E2E_WORK/face.png" "$E2E_WORK/kept-$1.png"; }

# shot_region_differs WID NAME X Y W H: a new shot of the window was taken,
# and that region of it differs from the kept shot NAME.
shot_region_differs() {
    shot "$1" || return 1
    shot_region_compare "$@"
    (($? == 1))
}
shot_region_compare() {
    local name=$2 area="$5x$6+$3+$4"
    compare -metric AE "$E2E_WORK/face.png[$area]" "$E2E_WORK/kept-$name.png[$area]" null: 2>/dev/null
}

# region_has_dark X Y W H: the last shot has a pixel darker than mid-grey
# there, as a ticked box has its tick; an empty box, focused or not, has none.
region_has_dark() {
    [[ $(convert "$E2E_WORK/face.png" -crop "$3x$4+$1+$2" +repage -format '%[fx:minima < 0.5]' info: 2>/dev/null) == 1 ]]
}
