#!/usr/bin/env bash
# start: one Xvfb display, one Wine prefix (build/wine, or the demo's: wine-settings.sh) and one
# persistent wineserver for everything that runs our Windows programs; stop: ends them. Starting
# twice reuses them.
set -euo pipefail
. "$(dirname "$0")/wine-settings.sh"
state="$wine_state"
# Names the settings that start() gives a new prefix; a prefix made with others is made anew.
prefix_settings="unmanaged windows, no crash dialog, $wine_ui_font for the interface fonts"

running() { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }

start() {
    mkdir -p "$state"
    if ! running; then
        # Xvfb takes the first free display number itself and writes it once it listens: two
        # checkouts that start at one moment would otherwise both pick one number, and the one
        # whose Xvfb lost would run on the other's display until the other's stop took it away.
        rm -f "$state/display" "$state/display.new"
        # Detached, with no terminal or pipe of ours, so that whoever started us is not held.
        setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display.new" \
            </dev/null >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        for _ in $(seq 300); do
            if [ -s "$state/display.new" ] || ! running; then break; fi
            sleep 0.1
        done
        if [ ! -s "$state/display.new" ] || ! running; then
            echo "wine-env: Xvfb did not start" >&2
            cat "$state/xvfb.log" >&2
            exit 1
        fi
        echo ":$(cat "$state/display.new")" >"$state/display"
        rm -f "$state/display.new"
    fi
    # A prefix is ready once it was prepared to the end with the settings below; anything else,
    # such as one left by an older checkout or an interrupted run, is prepared anew.
    if [ "$(cat "$state/prefix-ready" 2>/dev/null)" != "$prefix_settings" ]; then
        wineserver -k </dev/null >/dev/null 2>&1 || true
        rm -rf "$WINEPREFIX"
        echo "wine-env: preparing the Wine prefix (once, 20 to 60 s)"
        # Without a display: under qemu, the desktop process a display brings can crash and
        # take the preparation down with it.
        if ! env -u DISPLAY wineboot -i </dev/null >"$state/wineboot.log" 2>&1 ||
            [ ! -f "$WINEPREFIX/drive_c/windows/system32/shell32.dll" ]; then
            echo "wine-env: the Wine prefix could not be prepared; the end of $state/wineboot.log:" >&2
            tail -n 20 "$state/wineboot.log" >&2
            exit 1
        fi
        # No window manager runs under Xvfb: let Wine draw the window frames itself.
        env -u DISPLAY wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
            </dev/null >>"$state/wineboot.log" 2>&1
        # A process that crashes with no handler of its own (ours have one; Wine's own processes,
        # under qemu, do crash) starts winedbg, whose crash dialog would wait on the display for
        # a click that never comes, and the run with it. Without the dialog, winedbg writes its
        # report to the crashed process's output and ends it.
        env -u DISPLAY wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            </dev/null >>"$state/wineboot.log" 2>&1
        # The font in place of Windows' Japanese interface fonts (wine-settings.sh says which).
        for face in "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2" System; do
            env -u DISPLAY wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "$wine_ui_font" /f \
                </dev/null >>"$state/wineboot.log" 2>&1
        done
        wineserver -k </dev/null >/dev/null 2>&1 || true  # writes the registry out
        echo "$prefix_settings" >"$state/prefix-ready"
    fi
    export DISPLAY="$(cat "$state/display")"
    # Persistent for good: with -p0 it would end as soon as no Wine process is left (under qemu
    # the background ones crash), and the next program would prepare a new session on its own.
    setsid wineserver -p </dev/null >"$state/wineserver.log" 2>&1 || true
    # The prefix's background processes start with the first program and print to its output
    # (under qemu, some of them crash): let them start here, into the log, not into a test's.
    wine cmd.exe /c exit </dev/null >>"$state/wineboot.log" 2>&1 || true
}

stop() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    if running; then kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true; fi
    rm -f "$state/xvfb.pid" "$state/display"
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: wine-env.sh start|stop" >&2; exit 2 ;;
esac
