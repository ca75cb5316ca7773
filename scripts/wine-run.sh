#!/usr/bin/env bash
# Runs one Windows program of ours under Wine with the project's settings: the prefix, display
# and wineserver that scripts/wine-env.sh started for this checkout, the code page 932 locale.
. "$(dirname "$0")/wine-settings.sh"
exec wine "$@"
