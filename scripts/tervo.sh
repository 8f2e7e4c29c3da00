#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tervo, builds it, and then starts it, runs every test, or builds and
# installs its Debian package.
#   scripts/tervo.sh run [ARGS...]   install what is missing, build, start Tervo (ARGS go to tervo;
#                                    without ARGS the desktop program starts)
#   scripts/tervo.sh test            install what is missing, build with warnings as errors, run every
#                                    test, build and check the Debian package
#   scripts/tervo.sh package         install what is missing, build, build and check the Debian package
#                                    build/tervo_<version>_<arch>.deb
#   scripts/tervo.sh install         the same, then install the package with apt
# Works as root or through sudo; apt-get runs only when a package is missing.
set -euo pipefail

mode=${1:-}
case "$mode" in
    run|test|package|install) shift ;;
    *) echo "usage: $0 run [ARGS...] | test | package | install" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/install-missing.sh"
build=${TERVO_BUILD_DIR:-$top/build}

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev poppler-utils clang-format
    # The check that no two components of the model include each other.
    python3
    fonts-dejavu-core fonts-liberation
    # The desktop program: Qt's platform plugins and its Russian texts (Yes and No of the boxes).
    qt6-qpa-plugins qt6-translations-l10n
    # The sanitizer configuration of the test command: clang with libFuzzer and the sanitizer runtimes.
    clang libclang-rt-14-dev
    # The installation and the Debian package: the icons drawn from the logo, the checks of the menu
    # entry and of the AppStream metadata, dpkg-shlibdeps.
    imagemagick desktop-file-utils appstream dpkg-dev
)

install_missing "${packages[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
# The tests build with warnings as errors; the program a user runs or installs builds with warnings
# shown only. The option is set each time, so that a folder the other mode configured is switched
# back (which recompiles it).
warnings_as_errors=OFF
if [ "$mode" = test ]; then
    warnings_as_errors=ON
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTERVO_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
cmake --build "$build" -j "$jobs"

if [ "$mode" = run ]; then
    exec "$build/bin/tervo" "$@"
fi

if [ "$mode" = package ] || [ "$mode" = install ]; then
    # The check's report goes to the terminal; its last line is the package's path.
    deb=$(bash "$top/scripts/check-package.sh" "$build" | tee /dev/stderr | tail -1)
    if [ "$mode" = install ]; then
        sudo=()
        if [ "$(id -u)" -ne 0 ]; then
            sudo=(sudo)
        fi
        "${sudo[@]}" apt-get install -y "$deb"
    fi
    exit 0
fi

export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$jobs"
# The Debian package, unpacked into a scratch root and run from there.
bash "$top/scripts/check-package.sh" "$build"

# The second configuration: everything again with clang under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, the whole test suite (the desktop windows included) and a short fixed run of each fuzz
# target (fuzz/run_fuzzers.sh runs them for longer).
sanitize_build=${TERVO_SANITIZE_BUILD_DIR:-$top/build-sanitize}
CC=clang CXX=clang++ cmake -S "$top" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTERVO_WARNINGS_AS_ERRORS=ON -DTERVO_SANITIZE=ON -DTERVO_BUILD_FUZZERS=ON >/dev/null
cmake --build "$sanitize_build" -j "$jobs"
ctest --test-dir "$sanitize_build" --output-on-failure -j "$jobs"
