#!/usr/bin/env bash
# orvalen.exe --help and --version under Wine: the core's answer, from the
# arguments as Windows splits its command line, written to the file or pipe
# a standard handle leads to (CR LF), to the console of the program that
# started it, or, with neither, shown in a message box titled "Orvalen"; the
# status the core gives, and no clock.
# Usage: arguments.sh ORVALEN_EXE ASSETS_FOLDER VERSION
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The arguments reach Windows in UTF-16 from the locale's UTF-8.
export LANG=C.UTF-8
wine_e2e_init "$1" "$2"
Version=$3
Usage="Usage: orvalen [--help | --version]"
e2e_prepare arguments

# ARGUMENTS (shell words) @ STATUS @ STANDARD OUTPUT's first line @ STANDARD ERROR
mapfile -t cases <<CASES
--version @ 0 @ orvalen $Version @
--help @ 0 @ $Usage @
-h @ 0 @ $Usage @
--verbose @ 2 @ @ orvalen: unknown argument '--verbose'; try 'orvalen --help'
--help --version @ 2 @ @ orvalen: one argument at most; try 'orvalen --help'
'' @ 2 @ @ orvalen: unknown argument ''; try 'orvalen --help'
'two words' @ 2 @ @ orvalen: unknown argument 'two words'; try 'orvalen --help'
--größe @ 2 @ @ orvalen: unknown argument '--größe'; try 'orvalen --help'
CASES

# first_line FILE: its first line without the line end.
first_line() { head -n1 "$1" | tr -d '\r'; }
# crlf_only FILE: every line of it ends with CR LF.
crlf_only() { ! grep -qv $'\r$' "$1" && [[ -z $(tail -c1 "$1" | tr -d '\n') ]]; }

for row in "${cases[@]}"; do
    IFS=@ read -r words status out err <<<"$row"
    eval "arguments=($words)"
    status=${status// /} out=${out# } out=${out% } err=${err# }
    what="orvalen.exe ${words% }"
    wine_run "$WINE_FAKETIME" "$APP_DIR/orvalen.exe" "${arguments[@]}" </dev/null
    check_exit "$what: status $status" "$status" 20
    check_eq "$what: standard output" "$out" "$(first_line "$APP_LOG.stdout")"
    check_eq "$what: standard error" "$err" "$(first_line "$APP_LOG.stderr")"
    for stream in stdout stderr; do
        [[ -s $APP_LOG.$stream ]] && check "$what: $stream's lines end CR LF" crlf_only "$APP_LOG.$stream"
    done
done
check "no clock started: nothing written beside the program" test ! -e "$APP_DIR/setting.dat"

# From a console program (cmd.exe on a terminal): the answer on that
# console, the status cmd gives back the core's.
Typescript=$E2E_WORK/typescript
for row in "--version @ 0 @ orvalen $Version" "--verbose @ 2 @ orvalen: unknown argument '--verbose'"; do
    IFS=@ read -r words status out <<<"$row"
    words=${words% } status=${status// /} out=${out# }
    (cd "$APP_DIR" && faked "$WINE_FAKETIME" timeout 60 script -qec "'$WINELOADER' cmd /c orvalen.exe $words" \
        "$Typescript" </dev/null >/dev/null 2>&1)
    check_eq "from cmd, orvalen.exe $words: status" "$status" "$?"
    check "from cmd, orvalen.exe $words: the console shows the answer" grep -qF "$out" "$Typescript"
done

# With standard handles that cannot be written and no console (started
# from Explorer, it has neither): a message box titled "Orvalen", and the
# status once it is dismissed. Wine would fill closed descriptors with files
# of its own, so the handles lead to a full device instead.
for row in "--version @ 0" "--verbose @ 2"; do
    IFS=@ read -r words status <<<"$row"
    words=${words% } status=${status// /}
    exec_faked "$WINE_FAKETIME" "$WINELOADER" "$APP_DIR/orvalen.exe" $words </dev/null >/dev/full 2>/dev/full &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    APP_WID=
    check "no console, orvalen.exe $words: a message box titled Orvalen" wait_until 20 app_window_appeared
    if [[ -n $APP_WID ]]; then
        check "no console, orvalen.exe $words: it waits for the box" still_running 0
        shot "$APP_WID" && cp "$E2E_WORK/face.png" "$E2E_WORK/box${words}.png"
        xdotool windowfocus --sync "$APP_WID" 2>/dev/null
        xdotool key Return
    fi
    check_exit "no console, orvalen.exe $words: Return dismisses the box, status $status" "$status" 10
done

e2e_finish
