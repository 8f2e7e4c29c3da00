#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks it: its dependencies, and the program unpacked
# from it into a scratch root (dpkg -x), run from there with scripts/check-install.sh.
#   scripts/check-package.sh BUILD_DIR    leaves the package in BUILD_DIR and prints its path last
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

version=$(sed -n "s/^CMAKE_PROJECT_VERSION:STATIC=//p" "$build/CMakeCache.txt")
rm -f "$build"/tervo_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >"$scratch/cpack.log") || {
    cat "$scratch/cpack.log" >&2
    exit 1
}
shopt -s nullglob
packages=("$build"/tervo_*.deb)
if [ ${#packages[@]} -ne 1 ]; then
    echo "FAIL: cpack made ${#packages[@]} packages tervo_*.deb in $build" >&2
    exit 1
fi
deb=${packages[0]}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# dpkg-shlibdeps' part (the Qt libraries the program and its module link) and ours (what Qt loads
# at run time, which no linker records).
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation; do
    grep -qxF "$package" <<<"$names" || fail "the package does not depend on $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tervo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"

dpkg -x "$deb" "$scratch/root"
bash "$top/scripts/check-install.sh" "$build" "$scratch/root/usr" || failures=$((failures + 1))
# Nothing outside /usr, and no build-tree path baked into the program.
outside=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
if grep -rlF "$build" "$scratch/root" >/dev/null; then
    fail "the package holds the build folder's path: $(grep -rlF "$build" "$scratch/root")"
fi

if [ "$failures" -ne 0 ]; then
    echo "The package $deb failed $failures check(s)" >&2
    exit 1
fi
echo "The package works unpacked into a scratch root:"
echo "$deb"
