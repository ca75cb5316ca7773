#!/usr/bin/env bash
# Times this checkout's benchmark against another revision's, in turn on one core.
#
#   scripts/bench-vs.sh REV [FILTER]
#
# Builds the benchmark of REV (in build/bench-vs/REV, from a worktree there) and this checkout's
# (scripts/build-native.sh), then runs them in turn on the last core, REV first, for ROUNDS
# rounds (4) of REPS repetitions (3) each. Each round gives each row its median over the
# repetitions (STAT=min: its least); the table gives each row the median of those over the
# rounds after the first, for both, and the ratio this / REV. FILTER is a --benchmark_filter
# (every row by default).
set -euo pipefail
cd "$(dirname "$0")/.."

rev=${1:?usage: scripts/bench-vs.sh REV [FILTER]}
filter=${2:-.}
rounds=${ROUNDS:-4}
reps=${REPS:-3}
stat=${STAT:-median}
base_dir=build/bench-vs/$rev

if [ ! -x "$base_dir/build/bench/vennick_bench" ]; then
    rm -rf "$base_dir"
    git worktree prune
    git worktree add --detach "$base_dir/src" "$rev" >/dev/null
    cmake -S "$base_dir/src" -B "$base_dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$base_dir/build" --target vennick_bench >/dev/null
    git worktree remove --force "$base_dir/src"
fi
scripts/build-native.sh >/dev/null

core=$(($(nproc) - 1))
runs=$(mktemp)
trap 'rm -f "$runs"' EXIT
for round in $(seq "$rounds"); do
    for which in base this; do
        bench=build/native/bench/vennick_bench
        [ "$which" = base ] && bench=$base_dir/build/bench/vennick_bench
        taskset -c "$core" "$bench" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
            --benchmark_format=csv 2>/dev/null |
            awk -F, -v round="$round" -v which="$which" \
                '$1 ~ /^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ { gsub(/"/, "", $1); print round, which, $1, $4 }' >>"$runs"
    done
done

printf "%-36s %10s %10s %7s\n" row "$rev µs" "this µs" ratio
awk -v stat="$stat" '
    function sorted(list, v,   n, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n
    }
    function median(list,   v, n) { n = sorted(list, v); return v[int((n + 1) / 2)] }
    function least(list,   v) { sorted(list, v); return v[1] }
    { reps[$1, $2, $3] = reps[$1, $2, $3] " " $4; rows[$3] = 1; if ($1 > last) last = $1 }
    END {
        for (row in rows) {
            for (w = 0; w < 2; ++w) {
                which = w ? "this" : "base"; perRound = ""
                for (r = 2; r <= last; ++r)
                    if ((r, which, row) in reps)
                        perRound = perRound " " (stat == "min" ? least(reps[r, which, row]) : median(reps[r, which, row]))
                figure[which] = perRound == "" ? "" : median(perRound)
            }
            if (figure["base"] == "" || figure["this"] == "") {
                printf "%-36s %10s %10.1f %7s\n", row, "-", figure["this"] / 1000, "-"
            } else {
                printf "%-36s %10.1f %10.1f %7.3f\n", row, figure["base"] / 1000, figure["this"] / 1000, figure["this"] / figure["base"]
            }
        }
    }' "$runs" | sort
