#!/usr/bin/env bash
# Times this checkout's benchmark against another revision's, row by row on one core.
#
#   scripts/bench-vs.sh REV [FILTER]
#
# Builds the benchmark of REV (in build/bench-vs/REV, from a worktree there; built again when
# REV names another commit than the one built) and this checkout's (in build/bench-vs/this),
# both with every function and loop placed at a 64-byte boundary: otherwise a change anywhere
# moves the code behind it across the processor's fetch blocks, and the same machine code of a
# function then runs at another speed in the two binaries.
# Then, for ROUNDS rounds (3), takes the rows in a random order and runs each row of the two
# binaries one right after the other, which of them first drawn anew each time, on the last
# core, REPS repetitions (3) a run. A row's figure for a binary is its least time over all its
# repetitions and rounds; the table gives both and the ratio this / REV. FILTER is a
# --benchmark_filter that chooses the rows (every row by default). REV may be HEAD: the same
# code as this checkout's when it has no changes, so the ratios show how far the method is off.
set -euo pipefail
cd "$(dirname "$0")/.."

rev=${1:?usage: scripts/bench-vs.sh REV [FILTER]}
filter=${2:-.}
rounds=${ROUNDS:-3}
reps=${REPS:-3}
base_dir=build/bench-vs/$rev
commit=$(git rev-parse --verify "$rev^{commit}")

placed="-falign-functions=64 -falign-loops=64"
# The benchmark of the sources in $1, built in $2.
build_bench() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=$placed" >/dev/null
    cmake --build "$2" --target vennick_bench -j "$(nproc)" >/dev/null
}
if [ ! -x "$base_dir/build/bench/vennick_bench" ] || [ "$(cat "$base_dir/commit" 2>/dev/null)" != "$commit $placed" ]; then
    rm -rf "$base_dir"
    git worktree prune
    git worktree add --quiet --detach "$base_dir/src" "$commit"
    build_bench "$base_dir/src" "$base_dir/build"
    git worktree remove --force "$base_dir/src"
    echo "$commit $placed" >"$base_dir/commit"
fi
build_bench . build/bench-vs/this

# Both binaries run from paths of the same length, so that argv[0] and the environment (bash
# exports the command's path as $_) move the stack by the same bytes for each.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/base" "$work/this"
cp "$base_dir/build/bench/vennick_bench" "$work/base/vennick_bench"
cp build/bench-vs/this/bench/vennick_bench "$work/this/vennick_bench"

# The rows that FILTER chooses in either binary.
sort -u <("$work/base/vennick_bench" --benchmark_list_tests --benchmark_filter="$filter") \
    <("$work/this/vennick_bench" --benchmark_list_tests --benchmark_filter="$filter") >"$work/rows"

core=$(($(nproc) - 1))
# One row of one binary: "which row time" for each repetition, the time in ns of CPU.
run_row() {
    local exact
    exact="^$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$2")\$"
    taskset -c "$core" "$work/$1/vennick_bench" --benchmark_filter="$exact" \
        --benchmark_repetitions="$reps" --benchmark_format=csv 2>/dev/null |
        awk -F, -v which="$1" \
            '$1 ~ /^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ { gsub(/"/, "", $1); print which, $1, $4 }'
}

for _ in $(seq "$rounds"); do
    while read -r row; do
        if ((RANDOM % 2)); then order="base this"; else order="this base"; fi
        for which in $order; do run_row "$which" "$row"; done
    done < <(shuf "$work/rows")
done >"$work/runs"

printf "%-36s %10s %10s %7s\n" row "$rev µs" "this µs" ratio
awk '
    { if (!(($1, $2) in least) || $3 + 0 < least[$1, $2]) least[$1, $2] = $3 + 0; rows[$2] = 1 }
    END {
        for (row in rows) {
            base = ("base", row) in least ? sprintf("%.1f", least["base", row] / 1000) : "-"
            this = ("this", row) in least ? sprintf("%.1f", least["this", row] / 1000) : "-"
            ratio = base != "-" && this != "-" ? sprintf("%.3f", least["this", row] / least["base", row]) : "-"
            printf "%-36s %10s %10s %7s\n", row, base, this, ratio
        }
    }' "$work/runs" | sort
