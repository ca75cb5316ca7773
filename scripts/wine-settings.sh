# Sourced by wine-env.sh and wine-run.sh: the one place that says how our Windows programs run.
# A 32-bit prefix: the product and every program of ours are i686, and a 64-bit prefix cannot
# be prepared where the kernel runs 32-bit programs only through qemu.
# Two prefixes, which differ only in the font that Wine puts in place of Windows' Japanese
# interface fonts (MS UI Gothic, MS Shell Dlg, MS Shell Dlg 2, System): the tests' in build/wine,
# and the demo's in build/demo/wine (VENNICK_WINE=demo), whose picture shows what users see.
wine_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${VENNICK_WINE:-}" = demo ]; then
    wine_state="$wine_root/build/demo/wine"
    # Its line is close to its size, as MS UI Gothic's is on Windows, so that the boxes' rows,
    # set by the System font, leave their text whole.
    wine_ui_font="IPAPGothic"
else
    wine_state="$wine_root/build/wine"
    # The font Wine fell back to before IPAPGothic was installed beside it, which would now
    # take its place.
    wine_ui_font="Noto Sans CJK JP"
fi
export WINEPREFIX="$wine_state/prefix" WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko installer, and no desktop menu entries made by winemenubuilder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Code page 932, so that the panel's texts are Japanese.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
if [ -f "$wine_state/display" ]; then DISPLAY="$(cat "$wine_state/display")"; export DISPLAY; fi
