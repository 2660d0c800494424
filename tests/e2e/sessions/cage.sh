# cage, a kiosk compositor (wlroots), headless and drawn by the CPU: it runs
# one program, its window made to fill the output, with an Xwayland beside
# it. cage will not run as root: as root, the session runs as an
# unprivileged user made for it, who owns the runtime folder and the
# program's folders. The session starts with its program (start_cage_with);
# its Wayland display is for grim, its screenshots.
session_kind cage "cage setpriv grim Xwayland" prepare_cage

prepare_cage() {
    local home=$E2E_WORK/home
    mkdir -m 700 "$home"
    if [[ $(id -u) == 0 ]]; then
        make_user orvalen-cage-$$ "$home"
        chown "$E2E_USER:" "$XDG_RUNTIME_DIR"
    fi
    E2E_CAGE_HOME=$home
}

E2E_CAGE_HOME=
E2E_CAGE_PID=

# start_cage_with PROGRAM...: cage running the program, as the session's
# user; sets E2E_CAGE_PID and exports WAYLAND_DISPLAY.
start_cage_with() {
    "${E2E_AS_USER[@]}" env -i PATH="$PATH" HOME="$E2E_CAGE_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        cage -- "$@" >"$E2E_WORK/cage.log" 2>&1 &
    E2E_CAGE_PID=$!
    E2E_SESSION_PIDS+=($!)
    wait_until 20 compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" >/dev/null ||
        die "cage did not start: $(grep -v 'Basic output test failed' "$E2E_WORK/cage.log" | tail -n 20)"
    local displays=("$XDG_RUNTIME_DIR"/wayland-[0-9])
    export WAYLAND_DISPLAY=${displays[0]##*/} XDG_SESSION_TYPE=wayland
}

# cage_program: the process cage runs, once it runs.
cage_program() { ps -o pid= --ppid "$E2E_CAGE_PID" | head -n1 | tr -d ' '; }
