#!/usr/bin/env bash
# start: one Xvfb display, one Wine prefix in build/wine and one persistent wineserver for
# everything that runs our Windows programs; stop: ends them. Starting twice reuses them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
state="$root/build/wine"
export WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

running() { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }

start() {
    mkdir -p "$state"
    if ! running; then
        local n=90
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
        # Detached, with no terminal or pipe of ours, so that whoever started us is not held.
        setsid Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        [ -e "/tmp/.X11-unix/X$n" ] || { echo "wine-env: Xvfb :$n did not start" >&2; cat "$state/xvfb.log" >&2; exit 1; }
        echo ":$n" >"$state/display"
    fi
    export DISPLAY="$(cat "$state/display")"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine-env: preparing the Wine prefix (once, about 20 s)"
        wineboot -i </dev/null >"$state/wineboot.log" 2>&1
        # No window manager runs under Xvfb: let Wine draw the window frames itself.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$state/wineboot.log" 2>&1
    fi
    setsid wineserver -p0 </dev/null >"$state/wineserver.log" 2>&1 || true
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
