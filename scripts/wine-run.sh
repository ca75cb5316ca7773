#!/usr/bin/env bash
# Runs one Windows program of ours under Wine with the project's settings: the prefix, display
# and wineserver that scripts/wine-env.sh started for this checkout, the code page 932 locale.
root="$(cd "$(dirname "$0")/.." && pwd)"
state="$root/build/wine"
export WINEPREFIX="$state/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
if [ -f "$state/display" ]; then DISPLAY="$(cat "$state/display")"; export DISPLAY; fi
exec wine "$@"
