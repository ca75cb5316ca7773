#!/usr/bin/env bash
# Installs what is missing, builds the product and writes the release zip for users of the
# editor: build/package/vennick-VERSION.zip with vennick.dll (the very file the tests run,
# build/win32/vennick.dll), the Japanese readme vennick.txt and LICENSE.txt. Prints the zip's
# path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh win32
scripts/build-win32.sh >/dev/null
cpack --config build/win32/CPackConfig.cmake >/dev/null
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/win32/CPackConfig.cmake)
echo "build/package/$name.zip"
