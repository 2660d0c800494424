# Wine as every Windows test and benchmark runs it. Sourced; then
# wine_env PREFIX sets it up and wine_prefix_ready makes the prefix once.

# Quiet; without the USB and HID drivers, which poll for devices and would
# wake the programs measured; without the .NET and HTML engines, whose
# installers a new prefix would otherwise offer.
wine_env() {
    export WINEPREFIX=$(realpath -m "$1")
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="winebus.sys=d;wineusb.sys=d;winehid.sys=d;mscoree=d;mshtml=d"
    export WINEARCH=win64
    # Debian's wine starts the 64-bit loader when told so.
    export WINELOADER=/usr/lib/wine/wine64
}

# Makes the prefix unless it is there, one maker at a time; then keeps the
# Wine server running for ORVALEN_WINE_LINGER seconds (30) after its last
# program ends, so that each start of a program takes a fraction of a second
# rather than seconds.
#
# A new server's first program starts Wine's own services, which live as long
# as the server and keep that program's standard output open: a caller that
# reads it to its end (CTest, ninja) would wait for the server to end. So the
# first program is a silent one, started here before the caller's.
wine_prefix_ready() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [[ ! -f $WINEPREFIX/system.reg ]]; then
            rm -rf "$WINEPREFIX"
            wineboot --init >/dev/null 2>&1
            wineserver -w
        fi
        if wineserver -p"${ORVALEN_WINE_LINGER:-30}" </dev/null >/dev/null 2>&1 9>&-; then
            "$WINELOADER" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- ||
                echo "Wine did not start in $WINEPREFIX" >&2
        fi
    ) 9>"$WINEPREFIX.lock"
}
