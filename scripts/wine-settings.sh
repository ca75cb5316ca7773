# Sourced by wine-env.sh and wine-run.sh: the one place that says how our Windows programs run.
# A 32-bit prefix: the product and every program of ours are i686, and a 64-bit prefix cannot
# be prepared where the kernel runs 32-bit programs only through qemu.
wine_state="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wine"
export WINEPREFIX="$wine_state/prefix" WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer, and no desktop menu entries made by winemenubuilder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Code page 932, so that the panel's texts are Japanese.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
if [ -f "$wine_state/display" ]; then DISPLAY="$(cat "$wine_state/display")"; export DISPLAY; fi
