#!/usr/bin/env bash
# Installs what is missing, builds the product and writes the release zip for users of the
# editor: build/package/vennick-VERSION.zip with the plug-in vennick.auf (the very file the tests
# run, build/win32/vennick.auf), the Japanese readme vennick.txt and LICENSE.txt. Every packing of
# one commit gives the same bytes. Prints the zip's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh win32
scripts/build-win32.sh >/dev/null
cmake --build build/win32 --target release_zip >/dev/null
realpath --relative-to=. "$(cat build/win32/release-zip-path)"
