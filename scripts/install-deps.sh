#!/usr/bin/env bash
# Installs the Debian packages that are missing for the named builds (native, win32) and, for
# win32 on a kernel without 32-bit support, registers qemu so that Wine's 32-bit loader runs.
# Needs root or sudo only when something is missing.
set -euo pipefail
. "$(dirname "$0")/ci-mode.sh"

native_packages=(cmake make g++ googletest libgtest-dev libbenchmark-dev)
# The source checks' tools, in the version that check-sources takes. Under CI (ci-mode.sh;
# .ci/run sets CI) check-sources fails without them, so they are needed like the rest; elsewhere
# the run goes on without them where they cannot be had.
source_check_packages=(clang-format-14 clang-tidy-14)
# What the fuzz and sanitizer runs of scripts/test.sh need: clang++ with libFuzzer and clang's
# sanitizer runtimes, and g++'s sanitizer runtimes. Under CI test.sh fails without them;
# elsewhere it leaves those runs out, and nothing installs them.
test_tool_packages=(clang libclang-rt-14-dev libasan8 libubsan1)
win32_packages=(g++-mingw-w64-i686 wine wine64 wine64-preloader wine32:i386 wine32-preloader:i386
                qemu-user-static xvfb xauth imagemagick locales fonts-noto-cjk fonts-ipafont-gothic zip)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "install-deps: '$*' needs root, and sudo is not there" >&2
        exit 1
    fi
}

installed() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

wanted=()
optional=()
for build in "$@"; do
    case "$build" in
        native)
            wanted+=("${native_packages[@]}")
            if under_ci; then
                wanted+=("${source_check_packages[@]}" "${test_tool_packages[@]}")
            else
                optional+=("${source_check_packages[@]}")
            fi
            ;;
        win32) wanted+=("${win32_packages[@]}") ;;
        *) echo "install-deps: unknown build '$build' (native, win32)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${wanted[@]}"; do installed "$package" || missing+=("$package"); done
if [ ${#missing[@]} -gt 0 ]; then
    echo "install-deps: installing ${missing[*]}"
    case " ${missing[*]} " in
        *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ;;
    esac
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
missing=()
for package in "${optional[@]}"; do installed "$package" || missing+=("$package"); done
if [ ${#missing[@]} -gt 0 ]; then
    echo "install-deps: installing ${missing[*]}"
    (as_root apt-get update -qq && as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}") ||
        echo "install-deps: ${missing[*]} could not be installed; the checks that need them will say so"
fi

# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives code page 932.
if [[ " $* " == *" win32 "* ]] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    echo "install-deps: generating the ja_JP.UTF-8 locale"
    as_root localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

# Wine's 32-bit loader needs IA32 support in the kernel; without it, qemu runs it.
if [[ " $* " == *" win32 "* ]] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "install-deps: this kernel cannot run 32-bit programs; registering qemu-i386 for them"
    as_root sh -c '
        mountpoint -q /proc/sys/fs/binfmt_misc || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
        [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ] ||
            printf "%s" ":qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F" \
                > /proc/sys/fs/binfmt_misc/register'
    /usr/lib/wine/wine --version >/dev/null
fi
