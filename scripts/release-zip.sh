#!/usr/bin/env bash
# Writes ZIP holding FILE... at its top, in the order given, so that the same files always make
# the same bytes, whenever and by whomever the zip is made: every entry dated by the last commit
# (or by SOURCE_DATE_EPOCH when it is set), readable by all and writable by its owner, and with
# no extra fields (owner ids, access and change times).
# usage: release-zip.sh ZIP FILE...
set -euo pipefail
zip_path=$1
shift
top="$(cd "$(dirname "$0")/.." && pwd)"
epoch=${SOURCE_DATE_EPOCH:-$(git -c safe.directory="$top" -C "$top" log -1 --format=%ct 2>/dev/null || true)}
if [ -z "$epoch" ]; then
    echo "release-zip: no commit to date the entries by; set SOURCE_DATE_EPOCH" >&2
    exit 1
fi

stage=$(mktemp -d /tmp/vennick-zip-XXXXXX)
trap 'rm -rf "$stage"' EXIT
names=()
for file in "$@"; do
    name=$(basename "$file")
    cp "$file" "$stage/$name"
    chmod 0644 "$stage/$name"
    touch -d "@$epoch" "$stage/$name"
    names+=("$name")
done
mkdir -p "$(dirname "$zip_path")"
zip_path="$(cd "$(dirname "$zip_path")" && pwd)/$(basename "$zip_path")"
rm -f "$zip_path"
# Entry times are local time in a zip: UTC makes them the same everywhere.
(cd "$stage" && TZ=UTC zip -q -X -D "$zip_path" "${names[@]}")
