#!/usr/bin/env bash
# Checks the sources: every C++ file laid out as .clang-format says, and the portable code and
# tools/ free of clang-tidy's findings (.clang-tidy). Both tools in the version that the two
# files were written for, 14; where one is not to be had, says so in one line and goes on,
# except under CI (scripts/ci-mode.sh; .ci/run sets CI), where a missing tool fails the check:
# a CI run must not pass with a check left out.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ci-mode.sh

# The tool under its versioned name, or its plain name when that is the version.
tool_14() {
    local name
    for name in "$1-14" "$1"; do
        if command -v "$name" >/dev/null && "$name" --version | grep -q 'version 14\.'; then
            echo "$name"
            return
        fi
    done
}

missing_tools=0
# Says that tool (clang-format or clang-tidy) is not here in version 14 and what it leaves out.
missing() {
    if under_ci; then
        echo "check-sources: no $1 14 here, which CI needs; install the Debian package $1-14" \
            "(or $1, which is version 14 on Debian 12)" >&2
        missing_tools=1
    else
        echo "check-sources: no $1 14 here; $2 is skipped"
    fi
}

mapfile -t sources < <(find pattern notes host commands panel plugin tools simhost tests bench fuzz \
    -name '*.cpp' -o -name '*.h' | sort)
# The portable code is the core's one list in CMakeLists.txt; tools/ is built on it.
mapfile -t portable < <(sed -n '/^set(VENNICK_CORE_SOURCES/,/)/p' CMakeLists.txt | grep -o '[a-z_]*/[a-z0-9_]*\.cpp'
    ls tools/*.cpp)

format=$(tool_14 clang-format)
if [ -n "$format" ]; then
    "$format" --dry-run --Werror "${sources[@]}"
    echo "check-sources: ${#sources[@]} files laid out as .clang-format says"
else
    missing clang-format "the layout check"
fi

tidy=$(tool_14 clang-tidy)
if [ -n "$tidy" ]; then
    cmake --preset native >/dev/null  # compile_commands.json
    # The headers that the build writes from UTF-8 text, which the sources include.
    cmake --build build/native --target vennick_words >/dev/null
    "$tidy" -p build/native --quiet "${portable[@]}" 2>/dev/null
    echo "check-sources: clang-tidy found nothing in ${#portable[@]} files"
else
    missing clang-tidy "the clang-tidy run"
fi
exit "$missing_tools"
