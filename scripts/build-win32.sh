#!/usr/bin/env bash
# Configures and builds the i686 preset: the product DLL and our Windows programs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset win32 "$@" >/dev/null
cmake --build --preset win32 -j "$(nproc)"
