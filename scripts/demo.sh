#!/usr/bin/env bash
# Builds the product DLL and the simulated host editor and runs the plug-in in it: on a clip
# of 100 frames, with 5 in the box of a, the pattern (1-3)x2,a2 and a press of the add button,
# then frames 10 to 19 selected and a press of the delete button. Prints the host's log and
# writes a picture of the settings panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native win32
scripts/build-win32.sh >/dev/null
scripts/wine-env.sh start
trap 'scripts/wine-env.sh stop' EXIT

mkdir -p build/demo
scripts/wine-run.sh build/win32/vennick-host.exe --frames 100 --set a=5 --pattern '(1-3)x2,a2' --add \
    --select 10 19 --delete --screenshot build/demo/panel.bmp
convert build/demo/panel.bmp build/demo/panel.png
echo "The settings panel: build/demo/panel.png"
echo "The plug-in: build/win32/vennick.dll"
