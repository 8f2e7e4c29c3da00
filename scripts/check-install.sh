#!/usr/bin/env bash
# Checks an installed Tervo as a user gets it, against the program of the build tree.
#   scripts/check-install.sh BUILD_DIR           installs BUILD_DIR (cmake --install) into a temporary
#                                                prefix, moves that prefix elsewhere, and checks it
#   scripts/check-install.sh BUILD_DIR PREFIX    checks the installation at PREFIX (e.g. the usr/ of an
#                                                unpacked package)
# What it checks: every file in its place (program, desktop module, data files, help pages, menu entry,
# icons, AppStream metadata), the menu entry and the metadata validated, and the installed program run
# from there: it finds its data and its module relative to itself, calculates as the build tree's
# program does, writes a PDF report, and never writes into the installation.
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR [PREFIX]}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ $# -ge 2 ]; then
    prefix=$(cd "$2" && pwd)
else
    cmake --install "$build" --prefix "$scratch/installed" >/dev/null
    # Installed at one place, run from another: nothing of the install prefix may be built in.
    mv "$scratch/installed" "$scratch/moved"
    prefix=$scratch/moved
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
need_file() {
    [ -f "$prefix/$1" ] || fail "missing $1"
}

# ---- The files ----
need_file bin/tervo
[ -x "$prefix/bin/tervo" ] || fail "bin/tervo is not executable"
module=$(cd "$prefix" && find . -path '*/tervo/tervo-desktop.so' | sed 's|^\./||')
case "$module" in
    lib/tervo/tervo-desktop.so | lib/*/tervo/tervo-desktop.so) ;;
    *) fail "the desktop module is not in lib/tervo/ or lib/<arch>/tervo/: '${module}'" ;;
esac
for f in tervo.dat tervo_tol_r.dat tervo_tol_p.dat logo.bmp logo_en.bmp; do
    need_file "share/tervo/$f"
done
for n in $(seq 0 14); do
    need_file "share/tervo/HELP/help$n.html"
    need_file "share/tervo/HELP/en/help$n.html"
done
need_file share/applications/tervo.desktop
need_file share/metainfo/example.tervo.Tervo.metainfo.xml
need_file share/icons/hicolor/scalable/apps/tervo.svg

# A PNG's width and height are the big-endian numbers at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}
for size in 48 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/tervo.png"
    need_file "$icon"
    if [ -f "$prefix/$icon" ]; then
        [ "$(head -c 8 "$prefix/$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG file"
        [ "$(png_size "$prefix/$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$prefix/$icon"), not ${size}x${size}"
    fi
done

# ---- The menu entry and the metadata ----
desktop=$prefix/share/applications/tervo.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses tervo.desktop"
    grep -qx 'Categories=Education;Engineering;' "$desktop" || fail "tervo.desktop: categories"
    grep -qx 'Exec=tervo' "$desktop" || fail "tervo.desktop: Exec"
    grep -qx 'Icon=tervo' "$desktop" || fail "tervo.desktop: Icon"
    grep -q '^Name\[ru\]=' "$desktop" || fail "tervo.desktop: no Russian name"
fi
metainfo=$prefix/share/metainfo/example.tervo.Tervo.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metadata"
fi

# ---- The installed program, run from where it lies ----
# A home of its own, so that nothing the program might write goes to the real one.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config
unset TERVO_CONFIG_DIR
mkdir -p "$HOME"
tervo=$prefix/bin/tervo
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)

version=$("$tervo" --version) || fail "tervo --version failed"
[ "$version" = "$("$build/bin/tervo" --version)" ] || fail "tervo --version says '$version'"

config=$("$tervo" config) || fail "tervo config reports errors: $config"
grep -qxF "Configuration: $prefix/share/tervo/tervo.dat (found)" <<<"$config" ||
    fail "tervo config does not read share/tervo/tervo.dat: $(head -1 <<<"$config")"
grep -qxF "User configuration: $XDG_CONFIG_HOME/tervo/tervo.dat (not written yet)" <<<"$config" ||
    fail "tervo config does not name the user's configuration under XDG_CONFIG_HOME"
grep -qF "$prefix/share/tervo/HELP/help14.html (found)" <<<"$config" || fail "tervo config: help pages not found"
grep -q MISSING <<<"$config" && fail "tervo config misses files: $(grep MISSING <<<"$config")"
grep -qx 'Errors (0):' <<<"$config" || fail "tervo config: errors"

calc=(calc heat-loss-pipe AmbientTemp=10 MediumTemp=80 PipeDiameter=89 InsulationThickness=40 PipeLength=25
    Material=2)
installed=$("$tervo" "${calc[@]}" --report "$scratch/report.pdf") || fail "tervo calc failed: $installed"
expected=$("$build/bin/tervo" "${calc[@]}") || fail "the build tree's tervo calc failed"
grep -qx 'Status: ok' <<<"$installed" || fail "tervo calc: no 'Status: ok'"
[ "$installed" = "$expected" ] || fail "tervo calc differs from the build tree's:
$(diff <(echo "$expected") <(echo "$installed"))"
[ "$(head -c 5 "$scratch/report.pdf" 2>/dev/null)" = "%PDF-" ] || fail "tervo calc --report wrote no PDF file"

after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the program changed files of the installation"
[ ! -e "$XDG_CONFIG_HOME/tervo" ] || fail "the command line wrote a user configuration"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installation at $prefix failed" >&2
    exit 1
fi
echo "The installation at $prefix is complete and works from there"
