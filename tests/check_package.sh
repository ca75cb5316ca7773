#!/usr/bin/env bash
# Packs the release zip twice with RELEASE_ZIP, the second time seconds later, from copies of
# the files with other times and permissions and under another umask, and checks that both
# zips are the same bytes; then checks what the zip holds: exactly the plug-in vennick.auf, the
# Japanese readme and the licence at its top, in that order, and no .dll, the plug-in
# byte-identical to the one the tests run, both texts Windows text files (code page 932, CR LF).
# usage: check_package.sh RELEASE_ZIP DLL README LICENSE
set -euo pipefail
release_zip=$1
dll=$2
shift
work=$(mktemp -d /tmp/vennick-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

"$release_zip" "$work/first.zip" "$@"
mkdir "$work/copies"
copies=()
for file in "$@"; do
    cp "$file" "$work/copies/"
    copy="$work/copies/$(basename "$file")"
    chmod 0600 "$copy"
    touch -d '2001-02-03 04:05:06' "$copy"
    copies+=("$copy")
done
sleep 2  # a zip's times count in steps of 2 s
(umask 077 && cd "$work/copies" && "$release_zip" "$work/second.zip" "${copies[@]}")
cmp "$work/first.zip" "$work/second.zip" || fail "two packings of the same files differ"
zip="$work/first.zip"

# No entry carries extra fields: they would hold the packer's user and group ids and times.
number() { od -An --endian=little "-tu$2" -j "$1" "-N$2" "$zip" | tr -d ' '; }
offset=0
while [ "$(od -An -tx1 -j "$offset" -N4 "$zip" | tr -d ' ')" = 504b0304 ]; do  # a local file header
    extra=$(number $((offset + 28)) 2)
    [ "$extra" -eq 0 ] || fail "the entry at byte $offset has $extra bytes of extra fields"
    offset=$((offset + 30 + $(number $((offset + 26)) 2) + $(number $((offset + 18)) 4)))
done
[ "$offset" -gt 0 ] || fail "the zip starts with no entry"

listed=$(cmake -E tar tf "$zip" | tr '\n' ' ')
[ "$listed" = "vennick.auf vennick.txt LICENSE.txt " ] || fail "the zip holds '$listed'"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
cmp "$work/unpacked/vennick.auf" "$dll" || fail "its vennick.auf is not the one the tests ran"

for text in vennick.txt LICENSE.txt; do
    file="$work/unpacked/$text"
    iconv -f CP932 -t UTF-8 "$file" >"$work/$text.utf8" || fail "$text is not code page 932 text"
    lines=$(tr -cd '\n' <"$file" | wc -c)
    crlf=$(grep -c $'\r$' "$file" || true)
    returns=$(tr -cd '\r' <"$file" | wc -c)
    [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] && [ "$returns" -eq "$lines" ] ||
        fail "$text does not end every line, and only lines, in CR LF ($lines LF, $crlf CR LF, $returns CR)"
done
grep -q 'Copyright (c) 2026 the Vennick authors' "$work/LICENSE.txt.utf8" || fail "LICENSE.txt names no copyright"
for needed in '1,3,5-10' '0.04' '9999' '10000' '7 桁' '5 文字' 'パターン追加' '選択範囲のフレーム削除' '選択→a,b' '追加予定' '免責'; do
    grep -qF "$needed" "$work/vennick.txt.utf8" || fail "the readme does not say '$needed'"
done
echo "the zip: vennick.auf, vennick.txt and LICENSE.txt as they should be, the same bytes from both packings"
