#!/usr/bin/env bash
# Builds the product DLL a second time, from a copy of the sources in another folder into
# another build folder, and compares it byte for byte with DLL: no time stamp, no path.
# usage: check_reproducible.sh SOURCE_DIR DLL
set -euo pipefail
source_dir=$1
dll=$2
elsewhere=$(mktemp -d /tmp/vennick-again-XXXXXX)
trap 'rm -rf "$elsewhere"' EXIT

mkdir "$elsewhere/sources"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$elsewhere/sources" -xf -
cd "$elsewhere/sources"
cmake --preset win32 -B "$elsewhere/other-build" >/dev/null
cmake --build "$elsewhere/other-build" --target vennick -j "$(nproc)" >/dev/null
if cmp "$elsewhere/other-build/vennick.auf" "$dll"; then
    echo "the DLL built in another folder is byte-identical"
else
    echo "the DLL built in another folder differs" >&2
    exit 1
fi
