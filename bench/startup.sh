#!/usr/bin/env bash
# Start-up benchmark of the desktop program, run under a private Xvfb display.
#
#   bench/startup.sh [RUNS]        (default 15 runs of each program)
#
# 1. Time from start to the main window's first paint and peak memory of `tervo --no-splash`,
#    each against a minimal Qt Widgets program that shows one window of the same size; both are
#    built here in the same configuration and measured alternately in the same run. Targets (medians):
#    at most 1.3 times the minimal program's time and 1.5 times its memory.
# 2. Opening a calculation window of each kind from the main window (click to first paint).
#    Target: under 50 ms (median per kind).
#
# Installs xvfb and time when they are missing. Builds into build-bench/ (or $TERVO_BENCH_BUILD_DIR)
# with CMAKE_BUILD_TYPE=Release. Exit code 0 when every target is met, 1 when one is missed.
set -euo pipefail

runs=${1:-15}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/install-missing.sh"
build=${TERVO_BENCH_BUILD_DIR:-$top/build-bench}

install_missing xvfb time

echo "Building (Release) in $build ..."
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTERVO_BUILD_BENCHMARKS=ON -DTERVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 --target tervo tervo_minimal_window tervo_calc_window_bench >/dev/null

# A display of our own: the first number without an X server.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
runtime=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# One start: prints "<milliseconds to first paint> <peak RSS in KiB>".
measure() {
    local start_us paint_us rss
    start_us=${EPOCHREALTIME/./}
    TERVO_REPORT_FIRST_PAINT=1 /usr/bin/time -v -o "$runtime/time.txt" "$@" >"$runtime/out.txt" 2>"$runtime/err.txt" || true
    paint_us=$(awk '/^first-paint-epoch-us/ { print $2 }' "$runtime/out.txt")
    rss=$(awk -F': *' '/Maximum resident set size/ { print $2 }' "$runtime/time.txt")
    if [ -z "$paint_us" ]; then
        echo "no first paint reported by $1:" >&2
        cat "$runtime/err.txt" >&2
        exit 2
    fi
    echo "$(( (paint_us - start_us) / 1000 )).$(( (paint_us - start_us) % 1000 / 100 )) $rss"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

tervo=("$build/bin/tervo" --no-splash)
minimal=("$build/bin/tervo_minimal_window")

# One untimed start of each warms the file cache.
measure "${tervo[@]}" >/dev/null
measure "${minimal[@]}" >/dev/null
: >"$runtime/tervo.txt"
: >"$runtime/minimal.txt"
for _ in $(seq 1 "$runs"); do
    measure "${tervo[@]}" >>"$runtime/tervo.txt"
    measure "${minimal[@]}" >>"$runtime/minimal.txt"
done

tervo_ms=$(cut -d' ' -f1 "$runtime/tervo.txt" | median)
tervo_kib=$(cut -d' ' -f2 "$runtime/tervo.txt" | median)
minimal_ms=$(cut -d' ' -f1 "$runtime/minimal.txt" | median)
minimal_kib=$(cut -d' ' -f2 "$runtime/minimal.txt" | median)

status=0
report() { # name tervo minimal unit target
    local ratio verdict
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", a / b }')
    verdict=$(awk -v r="$ratio" -v t="$5" 'BEGIN { print (r <= t) ? "ok" : "MISSED" }')
    [ "$verdict" = ok ] || status=1
    printf '%-26s %10s %4s %10s %4s %7sx  (target <= %.2fx: %s)\n' "$1" "$2" "$4" "$3" "$4" "$ratio" "$5" "$verdict"
}

echo
echo "Start-up, median of $runs runs each (Xvfb, Release build)"
printf '%-26s %15s %15s %8s\n' "" "tervo" "minimal Qt" "ratio"
report "first paint" "$tervo_ms" "$minimal_ms" ms 1.3
report "peak memory (max RSS)" "$(awk -v k="$tervo_kib" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v k="$minimal_kib" 'BEGIN { printf "%.1f", k / 1024 }')" MiB 1.5

echo
echo "Opening a calculation window (click to first paint), $runs openings per kind (target < 50 ms)"
if ! (cd "$build/bin" && ./tervo_calc_window_bench "$runs"); then
    status=1
fi
exit $status
