#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/ci-mode.sh
scripts/install-deps.sh native win32
scripts/check-sources.sh

scripts/build-win32.sh
ctest --preset win32
scripts/package.sh

# A step that a missing tool leaves out says so in one line; under CI (scripts/ci-mode.sh),
# where nothing may be left out, the run fails there instead, naming the Debian packages.
left_out() {  # what is missing, the step it leaves out, the packages that give it
    if under_ci; then
        echo "test: $1 here, which CI needs for $2; install the Debian packages $3" >&2
        exit 1
    fi
    echo "test: $1 here; $2 is skipped (Debian packages: $3)"
}

# The fuzz smoke run needs clang with libFuzzer and the sanitizer runtimes.
if command -v clang++ >/dev/null &&
    echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$(nproc)"
    ctest --preset fuzz -j "$(nproc)"
else
    left_out "no clang++ with libFuzzer and its sanitizers" "the fuzz smoke run" "clang libclang-rt-14-dev"
fi

# The native tests, vennick-expand included, under address and undefined-behaviour sanitizers.
if echo 'int main() { return 0; }' |
        c++ -x c++ -fsanitize=address,undefined -o /dev/null - 2>/dev/null; then
    cmake --preset native-asan >/dev/null
    cmake --build --preset native-asan -j "$(nproc)"
    ctest --preset native-asan -j "$(nproc)"
else
    left_out "no address or undefined-behaviour sanitizer in c++" "the sanitizer run" "libasan8 libubsan1"
fi

# Last, so that its summary closes the run: the native tests and the product under Wine.
scripts/build-native.sh -DVENNICK_WINE_TESTS=ON
ctest --preset native -j "$(nproc)"
