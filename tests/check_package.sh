#!/usr/bin/env bash
# Makes the release zip with CPack into a folder of its own and checks it: exactly the DLL,
# the Japanese readme and the licence at its top; the DLL byte-identical to DLL, the one the
# tests run; both texts Windows text files (code page 932, CR LF).
# usage: check_package.sh CPACK_CONFIG ZIP_NAME DLL
set -euo pipefail
config=$1
zip_name=$2
dll=$3
work=$(mktemp -d /tmp/vennick-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

cpack --config "$config" -B "$work/out" >/dev/null
zip="$work/out/$zip_name"
[ -f "$zip" ] || fail "cpack wrote no $zip_name"

listed=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
[ "$listed" = "LICENSE.txt vennick.dll vennick.txt " ] || fail "the zip holds '$listed'"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
cmp "$work/unpacked/vennick.dll" "$dll" || fail "its vennick.dll is not the one the tests ran"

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
for needed in '1,3,5-10' '0.04' '9999' '10000' '7 桁' '5 文字' 'パターン追加' '選択範囲のフレーム削除' '選択→a,b' 'プレビュー'; do
    grep -qF "$needed" "$work/vennick.txt.utf8" || fail "the readme does not say '$needed'"
done
echo "$zip_name: vennick.dll, vennick.txt and LICENSE.txt as they should be"
