# sway, a tiling Wayland compositor, headless and drawn by the CPU: with
# Xwayland (sway), or without any X server (sway-no-x11). With a bar of
# E2E_SWAY_PANEL pixels along the top, whose exclusive zone keeps windows
# below it, when that is set. sway will not run as root: as root, the
# session runs as an unprivileged user made for it, who owns the runtime
# folder and the program's folders; the program runs as that user too, and
# Xwayland admits root's tools.
session_kind sway "sway swaymsg Xwayland xhost setpriv jq" start_sway
session_kind sway-no-x11 "sway swaymsg setpriv jq" start_sway --no-x11

# start_sway [--no-x11]: exports WAYLAND_DISPLAY, SWAYSOCK and Xwayland's
# DISPLAY.
start_sway() {
    local home=$E2E_WORK/home run=$XDG_RUNTIME_DIR x11=1
    [[ ${1:-} == --no-x11 ]] && x11=0
    mkdir -m 700 "$home"
    if [[ $(id -u) == 0 ]]; then
        make_user orvalen-sway-$$ "$home"
        chown "$E2E_USER:" "$run"
    fi
    printf '%s\n' "output HEADLESS-1 resolution ${E2E_SCREEN:-1600x1200} position 0 0" >"$E2E_WORK/sway.config"
    if ((x11)); then
        E2E_ROOTLESS=1
        # Xwayland starts with the first X client; its display is known to
        # sway's children only.
        printf '%s\n' 'xwayland enable' "exec echo \"\$DISPLAY\" >$run/x-display" >>"$E2E_WORK/sway.config"
    else
        echo 'xwayland disable' >>"$E2E_WORK/sway.config"
    fi
    [[ -z ${E2E_SWAY_PANEL:-} ]] ||
        printf '%s\n' "bar {" "position top" "height $E2E_SWAY_PANEL" "}" >>"$E2E_WORK/sway.config"
    chmod 644 "$E2E_WORK/sway.config"
    "${E2E_AS_USER[@]}" env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$run" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$E2E_WORK/sway.config" >"$E2E_WORK/sway.log" 2>&1 &
    E2E_SESSION_PIDS+=($!)
    wait_until 20 sway_ready "$x11" || die "sway did not start: $(tail -n 30 "$E2E_WORK/sway.log")"
    local sockets=("$run"/sway-ipc.*.sock) displays=("$run"/wayland-[0-9])
    export SWAYSOCK=${sockets[0]} WAYLAND_DISPLAY=${displays[0]##*/} XDG_SESSION_TYPE=wayland
    [[ -z $E2E_USER ]] || E2E_AS_USER+=(env HOME="$home")
    ((x11)) || return 0
    export DISPLAY=$(cat "$run/x-display")
    if [[ -n $E2E_USER ]]; then
        "${E2E_AS_USER[@]}" env XDG_RUNTIME_DIR="$run" xhost +si:localuser:root >/dev/null 2>&1 ||
            die "Xwayland $DISPLAY of sway did not admit root: $(tail -n 30 "$E2E_WORK/sway.log")"
    fi
    wait_until 20 xdotool getdisplaygeometry >/dev/null 2>&1 || die "Xwayland $DISPLAY does not answer"
}

# sway_ready WITH_X11: sway's sockets are there, and its Xwayland has a
# display when it has one.
sway_ready() {
    compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" >/dev/null &&
        { (($1 == 0)) || [[ -s $XDG_RUNTIME_DIR/x-display ]]; }
}
