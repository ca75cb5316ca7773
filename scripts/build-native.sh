#!/usr/bin/env bash
# Configures and builds the Linux preset: the portable parts, vennick-expand, tests, benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset native "$@" >/dev/null
cmake --build --preset native -j "$(nproc)"
