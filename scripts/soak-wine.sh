#!/usr/bin/env bash
# Runs the Wine tests ROUNDS times, as scripts/test.sh builds and runs them, while a busy loop
# keeps every core busy, to bring out failures that come by chance. Prints each failure with
# what the test printed (for a run of a Windows program: its command, how it ended, its output's
# tail and its standard error), notes each run that Wine's own crash made run again, and ends
# with a tally. Exit status 0 when every round passed.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/soak-wine.sh ROUNDS" >&2
    exit 2
fi

scripts/install-deps.sh native win32
scripts/build-win32.sh >/dev/null
scripts/build-native.sh -DVENNICK_WINE_TESTS=ON >/dev/null

log=$(mktemp)
load=()
# On every way out: the busy loops end, by their own ids.
finish() {
    local pid
    for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${load[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -f "$log"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
cores=$(nproc)
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    load+=($!)
done
echo "soak-wine: $rounds rounds of the Wine tests, $cores busy loops on $cores cores"

failed_rounds=0
reruns=0
declare -A failures=()
start=$SECONDS
for round in $(seq "$rounds"); do
    round_start=$SECONDS
    if ctest --test-dir build/native -L wine -j "$cores" --output-on-failure >"$log" 2>&1; then
        result=passed
    else
        result=FAILED
        failed_rounds=$((failed_rounds + 1))
        # Each failed test's name, and everything printed but the lines of tests that passed.
        while read -r name; do
            failures[$name]=$((${failures[$name]:-0} + 1))
        done < <(sed -n '/The following tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p')
        grep -v -E '^ *Start +[0-9]+:|Test +#[0-9]+: .* Passed' "$log" | sed "s/^/round $round | /"
    fi
    # Runs that Wine's own crash made run again passed; they are counted, and shown.
    again=$(grep -c "^Wine crashed in .*, which runs again, once:" \
        build/native/Testing/Temporary/LastTest.log || true)
    reruns=$((reruns + again))
    grep -A2 "^Wine crashed in .*, which runs again, once:" build/native/Testing/Temporary/LastTest.log |
        sed "s/^/round $round | /" || true
    echo "soak-wine: round $round of $rounds $result in $((SECONDS - round_start)) s"
done

echo "soak-wine: $((rounds - failed_rounds)) of $rounds rounds passed, $failed_rounds failed," \
    "in $((SECONDS - start)) s with $cores busy loops; $reruns runs made again for a crash of Wine's own"
for name in "${!failures[@]}"; do
    echo "soak-wine:   ${failures[$name]} x $name"
done
[ "$failed_rounds" -eq 0 ]
