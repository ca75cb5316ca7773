#!/usr/bin/env bash
# Previews what the pattern (1-3)x2,a2 appends with 5 in the box of a.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native
scripts/build-native.sh >/dev/null
build/native/vennick-expand --set a=5 '(1-3)x2,a2'
