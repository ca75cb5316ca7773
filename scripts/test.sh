#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native win32
scripts/check-sources.sh

scripts/build-win32.sh
ctest --preset win32
scripts/package.sh

# The fuzz smoke run needs clang with libFuzzer and the sanitizer runtimes.
if command -v clang++ >/dev/null &&
    echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$(nproc)"
    ctest --preset fuzz -j "$(nproc)"
else
    echo "test: no clang with libFuzzer here; the fuzz smoke run is skipped"
fi

# The native tests, vennick-expand included, under address and undefined-behaviour sanitizers.
if echo 'int main() { return 0; }' |
        c++ -x c++ -fsanitize=address,undefined -o /dev/null - 2>/dev/null; then
    cmake --preset native-asan >/dev/null
    cmake --build --preset native-asan -j "$(nproc)"
    ctest --preset native-asan -j "$(nproc)"
else
    echo "test: this compiler has no address or undefined-behaviour sanitizer; the sanitizer run is skipped"
fi

# Last, so that its summary closes the run: the native tests and the product under Wine.
scripts/build-native.sh -DVENNICK_WINE_TESTS=ON
ctest --preset native -j "$(nproc)"
