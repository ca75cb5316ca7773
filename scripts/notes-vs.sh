#!/usr/bin/env bash
# Shows that this checkout reads patterns as another revision does: the same lists, reading
# notes, fixed patterns and preview text, or with --lists the same lists alone.
#
#   scripts/notes-vs.sh [--lists] REV
#
# Builds the batch driver scripts/notes-vs/expand_batch.cpp against REV's sources (in
# build/notes-vs/REV, from a worktree there) and against this checkout's (build/notes-vs/this),
# and runs both over three sets of texts: every row of tests/typed-patterns.tsv; the examples
# of the readmes (the example column of README.md's table of reading notes, the "  例: " lines
# of docs/readme-ja.txt); and COUNT (100000) random patterns of
# scripts/notes-vs/random_patterns.cpp from SEED (1). Each text is read with every box empty,
# with a=7 b=19 and with a=10 b=19 f=30, and a row of the table with its own boxes and frames
# too. For each, the standard output, standard error and exit code of vennick-expand and of
# vennick-expand --fixed, and the panel's preview text, must be the same for both; with --lists,
# only the list that vennick-expand prints, so that notes changed on purpose are seen apart from
# a list that changed. Prints the first difference in full and the differences in each set, of
# any kind and of lists; exits 1 when there are any that it compares.
set -euo pipefail
cd "$(dirname "$0")/.."

lists=0
if [ "${1:-}" = --lists ]; then
    lists=1
    shift
fi
rev=${1:?usage: scripts/notes-vs.sh [--lists] REV}
count=${COUNT:-100000}
seed=${SEED:-1}
boxes=("" "a=7 b=19" "a=10 b=19 f=30")
base_dir=build/notes-vs/$rev
this_dir=build/notes-vs/this
commit=$(git rev-parse --verify "$rev^{commit}")

work=$(mktemp -d)
cleanup() {
    rm -rf "$work"
    # A build that failed leaves REV's worktree behind.
    if [ -d "$base_dir/src" ]; then git worktree remove --force "$base_dir/src"; fi
}
trap cleanup EXIT

# REV's driver is built again when REV names another commit or the driver has changed.
stamp="$commit $(cat scripts/notes-vs/CMakeLists.txt scripts/notes-vs/*.cpp | sha1sum)"
if [ ! -x "$base_dir/build/expand_batch" ] || [ "$(cat "$base_dir/stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$base_dir"
    git worktree prune
    git worktree add --quiet --detach "$base_dir/src" "$commit"
    cmake -S scripts/notes-vs -B "$base_dir/build" -DCMAKE_BUILD_TYPE=Release \
        -DVENNICK_TREE="$PWD/$base_dir/src" >/dev/null
    cmake --build "$base_dir/build" --target expand_batch -j "$(nproc)" >/dev/null
    git worktree remove --force "$base_dir/src"
    echo "$stamp" >"$base_dir/stamp"
fi
cmake -S scripts/notes-vs -B "$this_dir" -DCMAKE_BUILD_TYPE=Release -DVENNICK_TREE="$PWD" >/dev/null
cmake --build "$this_dir" -j "$(nproc)" >/dev/null

# The texts, one run a line: SET, BOXES, FRAMES and TEXT, tab-separated.
{
    # A row with its own boxes and frames (pattern, sets, frames, ...), then as every text.
    awk -F'\t' 'NR > 1 { printf "typed patterns\t%s\t%s\t%s\n", $2, $3, $1 }' tests/typed-patterns.tsv
    tail -n +2 tests/typed-patterns.tsv | cut -f1 >"$work/typed"

    # The markers, not the docs' layout around them: the table whose header starts so, the
    # example lines of the Japanese guide.
    awk -F'|' '/^\| kind \| example \|/ { table = 1; next }
        table && !/^\|/ { table = 0 }
        table && !/^\|-/ { cell = $3; while (match(cell, /`[^`]*`/)) {
            print substr(cell, RSTART + 1, RLENGTH - 2); cell = substr(cell, RSTART + RLENGTH) } }' \
        README.md >"$work/examples"
    readme_examples=$(wc -l <"$work/examples")
    sed -n 's/^  例: //p' docs/readme-ja.txt >>"$work/examples"
    if [ "$readme_examples" -eq 0 ] || [ "$(wc -l <"$work/examples")" -eq "$readme_examples" ]; then
        echo "notes-vs: no examples found in README.md's table \"| kind | example |\" or in" \
            "docs/readme-ja.txt's \"  例: \" lines" >&2
        exit 2
    fi
    "$this_dir/random_patterns" "$count" "$seed" >"$work/generated"
    for set in typed examples generated; do
        name="typed patterns"
        [ "$set" = examples ] && name="readme examples"
        [ "$set" = generated ] && name="generated (seed $seed)"
        for b in "${boxes[@]}"; do
            awk -v name="$name" -v b="$b" '{ printf "%s\t%s\t\t%s\n", name, b, $0 }' "$work/$set"
        done
    done
} >"$work/runs"

"$base_dir/build/expand_batch" <"$work/runs" >"$work/rev" &
base_pid=$!
"$this_dir/expand_batch" <"$work/runs" >"$work/this"
wait "$base_pid"
for result in rev this; do
    if [ "$(wc -l <"$work/$result")" -ne "$(wc -l <"$work/runs")" ]; then
        echo "notes-vs: the $result driver gave no result for some runs" >&2
        exit 2
    fi
done

# Line by line: the runs and both results. Bytes, not characters: the preview is code page 932.
LC_ALL=C awk -F'\t' -v rev="$rev" -v revs="$work/rev" -v these="$work/this" -v lists="$lists" '
    function unescaped(s,   out, i, c) {
        out = ""
        while ((i = index(s, "\\")) > 0) {
            c = substr(s, i + 1, 1)
            out = out substr(s, 1, i - 1) (c == "n" ? "\n" : c == "t" ? "\t" : c == "r" ? "\r" : c)
            s = substr(s, i + 2)
        }
        return out s
    }
    function show(who, r, mode,   f, text) {
        if (mode == "preview") {
            text = unescaped(r[7]); gsub(/\r/, "", text)
            printf "  %s:\n", who
            fflush()  # before the converter writes
            printf "%s\n", text | "iconv -f CP932 -t UTF-8 -c | sed \"s/^/    /\""
            close("iconv -f CP932 -t UTF-8 -c | sed \"s/^/    /\"")
            return
        }
        f = mode == "list" ? 1 : 4
        printf "  %s: exit %s\n  standard output:\n%s  standard error:\n%s", who, r[f],
            indented(unescaped(r[f + 1])), indented(unescaped(r[f + 2]))
    }
    function indented(s,   lines, n, i, out) {
        n = split(s, lines, "\n"); out = ""
        for (i = 1; i <= n; ++i) if (i < n || lines[i] != "") out = out "    " lines[i] "\n"
        return out
    }
    {
        runs[$1]++
        if (!($1 in order)) { order[$1] = ++sets; name[sets] = $1 }
        getline a < revs; getline b < these
        if (a == b) next
        na = split(a, ra, "\t"); nb = split(b, rb, "\t")
        if (ra[2] != rb[2]) listDifferences[$1]++
        for (m = 1; m <= (lists ? 1 : 3); ++m) {
            mode = m == 1 ? "list" : m == 2 ? "fixed" : "preview"
            lo = m == 1 ? 1 : m == 2 ? 4 : 7; hi = m == 3 ? 7 : lo + 2
            same = 1
            for (f = lo; f <= hi; ++f) if (ra[f] != rb[f] && (!lists || f == 2)) same = 0
            if (same) continue
            differences[$1]++
            if (shown++) continue
            printf "notes-vs: the first difference, in %s:\n", $1
            printf "  text:   \"%s\"\n  boxes:  %s\n", $4, $2 == "" ? "every box empty" : $2
            if ($3 != "") printf "  frames: %s\n", $3
            said = "vennick-expand"
            nboxes = split($2, box, " ")
            for (i = 1; i <= nboxes; ++i) said = said " --set " box[i]
            if ($3 != "") said = said " --frames " $3
            if (mode == "fixed") said = said " --fixed"
            said = said " -- TEXT"
            if (mode == "preview") said = "the preview (BuildPreview, a clip of " ($3 == "" ? 100 : $3) " frames)"
            printf "  mode:   %s\n", said
            show(rev, ra, mode); show("this checkout", rb, mode)
        }
    }
    END {
        for (s = 1; s <= sets; ++s)
            printf "%s: %d differences in %d runs (each a list, a --fixed and a preview), %d of them in the list\n",
                name[s], lists ? listDifferences[name[s]] : differences[name[s]], runs[name[s]], listDifferences[name[s]]
        exit (shown > 0)
    }' "$work/runs"
