#!/usr/bin/env bash
# Builds the product and the simulated host editor, copies the plug-in into the plugins folder of
# the host's folder as a user copies it into the editor's, and runs it there, on a clip of
# 100 frames, its panel active as a click on its window makes it (the pattern box has the focus):
#  1. with 5 in the box of a, types (1-3)x2,a2, shows the preview line and presses the add button;
#  2. selects frames 10 to 19, presses the selection button (a = 10, b = 19), types b-10, shows
#     the preview and presses the add button: the selection is appended in reverse;
#  3. selects the run the first add appended and presses the delete button;
#  4. types 5から15, which the preview line notes ("through" in words), and leaves it unclicked.
# Prints the host's log, the preview line and the boxes of a and b as the panel shows them, and
# writes a picture of the settings panel, taken in the demo's own Wine prefix, whose fonts leave
# the boxes' text whole as Windows' own do (scripts/wine-settings.sh); README.md shows it as
# docs/panel.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native win32
scripts/build-win32.sh >/dev/null
export VENNICK_WINE=demo
scripts/wine-env.sh start
trap 'scripts/wine-env.sh stop' EXIT

# "text N CLASS id=ID text=HEX" lines of --texts: the preview line and the boxes of a and b,
# decoded from code page 932; the other controls' texts are left out.
show_texts() {
    local line hex label
    while IFS= read -r line; do
        line=${line%$'\r'}
        case "$line" in
            "text 4 "*) label="box a   " ;;
            "text 6 "*) label="box b   " ;;
            *" id=1004 "*) label="preview " ;;
            "text "*) continue ;;
            *) printf '%s\n' "$line"; continue ;;
        esac
        hex=${line##* text=}
        printf '%s| ' "$label"
        printf '%b' "$(sed 's/../\\x&/g' <<<"$hex")" | iconv -f CP932 -t UTF-8 | sed 's/\r$//; 2,$s/^/        | /'
        echo
    done
}

# The editor's folder as a user lays it out: the plug-in copied into its plugins folder, where
# the host finds it as the editor does.
rm -rf build/demo/editor
mkdir -p build/demo/editor/plugins
cp build/win32/vennick-host.exe build/demo/editor/
cp build/win32/vennick.auf build/demo/editor/plugins/
scripts/wine-run.sh build/demo/editor/vennick-host.exe --activate --frames 100 --set a=5 --pattern '(1-3)x2,a2' --texts --add \
    --select 9 18 --click 1003 --pattern 'b-10' --texts --add \
    --select 100 107 --delete --pattern '5から15' --texts --screenshot build/demo/panel.bmp 2>/dev/null | show_texts
# Without the times of the conversion, so that one picture gives the same bytes.
convert build/demo/panel.bmp -define png:exclude-chunks=date,time build/demo/panel.png
echo "The settings panel: build/demo/panel.png"
echo "The plug-in: build/win32/vennick.auf (run from build/demo/editor/plugins/vennick.auf)"
