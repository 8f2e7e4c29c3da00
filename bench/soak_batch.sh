#!/usr/bin/env bash
# Soak of `tervo batch`: ROWS generated rows (default 10,000,000) through pipes, from standard input to
# standard output, once for each KIND (default: four kinds of the eight and the advanced ones). Each
# run checks
#   - that the output has one row per input row, in input order: the first column, LatentHeat, which
#     none of these kinds reads and the batch passes through, numbers the rows 1, 2, 3, ...; every
#     Status is ok, rejected or error, and the summary line counts ROWS rows;
#   - that the memory stays flat: the resident set size, sampled twice a second, peaks in the last
#     quarter of the run at most 6 MB above its peak in the second quarter, and the peak of the whole
#     run (maximum resident set size from /usr/bin/time -v) stays under 64 MB.
# Then a run of the first kind with `-o FILE` is killed with SIGKILL after KILL_AFTER seconds
# (default 5, $TERVO_SOAK_KILL_AFTER), halfway through its rows: neither FILE nor anything else may be
# left in FILE's folder.
#
#   bench/soak_batch.sh [ROWS] [KIND...]
#
# Builds the program into build-rel/ (or $TERVO_SOAK_BUILD_DIR) with CMAKE_BUILD_TYPE=Release. The rows
# come from awk, which also checks the output, so both take a share of the cores the batch runs on.
# Installs time when it is missing. Exit code 0 when every check holds, 1 when one fails.
set -euo pipefail

rows=${1:-10000000}
shift || true
kinds=("$@")
if [ ${#kinds[@]} -eq 0 ]; then
    kinds=(heat-loss-pipe condensation-pipe surface-temp-sheet multilayer-pipe)
fi
if ! [[ $rows =~ ^[0-9]+$ ]] || [ "$rows" -lt 1 ]; then
    echo "usage: $0 [ROWS] [KIND...]" >&2
    exit 2
fi
kill_after=${TERVO_SOAK_KILL_AFTER:-5}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/install-missing.sh"
build=${TERVO_SOAK_BUILD_DIR:-$top/build-rel}

install_missing time

echo "Building (Release) in $build ..."
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVO_BUILD_TESTS=OFF >/dev/null
nice cmake --build "$build" -j 2 --target tervo >/dev/null
tervo=$build/bin/tervo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "   FAILED: $*" >&2
    failed=1
}

# ROWS rows for every kind above: the row number first, then installations of every size, cold and hot
# media, bare pipes, four materials, a second layer for the multi-layer kinds. A kind ignores the
# columns it does not read.
generate() {
    awk -v n="$1" 'BEGIN {
        print "LatentHeat,AmbientTemp,MediumTemp,PipeDiameter,InsulationThickness,PipeLength,SurfaceArea," \
            "Material,RelHumidity,CostPerKw,Material2,Thickness2"
        for (i = 1; i <= n; i++)
            printf "%d,%d,%d,%d,%d,%d,%d,%d,%d,0.%02d,%d,%d\n", i, -10 + i % 40, -20 + (i * 7) % 170,
                15 + (i * 13) % 150, (i * 3) % 60, 1 + i % 200, 1 + i % 50, i % 4, 40 + i % 55, 5 + i % 20,
                (i * 5) % 4, 20 + (i * 11) % 60
    }'
}
input_columns=12

# Reads the batch's output: the header, then rows numbered 1, 2, 3, ... in their first column, each with
# a Status after the input's columns. Prints "rows ok rejected error"; exit code 1 at the first row out
# of order or with another status, or when the count is not ROWS. The input columns are plain numbers,
# so splitting at every comma finds them and the Status; the quoted messages come after.
check() {
    awk -F, -v n="$1" -v s=$((input_columns + 1)) '
        NR == 1 { next }
        $1 != NR - 1 { printf "row %d: the first column is %s\n", NR - 1, $1 > "/dev/stderr"; bad = 1; exit 1 }
        $s == "ok" { ok++; next }
        $s == "rejected" { rejected++; next }
        $s == "error" { failed++; next }
        { printf "row %d: Status %s\n", NR - 1, $s > "/dev/stderr"; bad = 1; exit 1 }
        END {
            if (bad) exit 1
            print NR - 1, ok + 0, rejected + 0, failed + 0
            exit NR - 1 != n
        }'
}

# Samples the resident set size of the process started by the /usr/bin/time whose pid is in $1, twice a
# second while it runs, as "seconds KiB" lines on standard output.
sample_rss() {
    local timer child started=${EPOCHREALTIME/./} now kib
    while [ ! -s "$1" ]; do sleep 0.05; done
    timer=$(cat "$1")
    while kill -0 "$timer" 2>/dev/null; do
        child=$(cat "/proc/$timer/task/$timer/children" 2>/dev/null || true)
        child=${child%% *}
        if [ -n "$child" ]; then
            kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$child/status" 2>/dev/null || true)
            now=${EPOCHREALTIME/./}
            [ -n "$kib" ] && echo "$(((now - started) / 1000)) $kib"
        fi
        sleep 0.5
    done
}

printf 'Soak: %s rows per kind, standard input to standard output\n' "$rows"
printf '   %-26s %9s %12s %10s %10s %12s  %s\n' kind seconds rows/s "peak MB" "growth MB" "CPU us/row" \
    "ok/rejected/error"
for kind in "${kinds[@]}"; do
    rm -f "$work/timer.pid"
    sample_rss "$work/timer.pid" >"$work/rss.txt" &
    sampler=$!
    start=${EPOCHREALTIME/./}
    set +e
    generate "$rows" |
        sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$work/timer.pid" /usr/bin/time -v -o "$work/time.txt" \
            "$tervo" batch "$kind" - 2>"$work/batch.err" |
        check "$rows" >"$work/check.txt" 2>"$work/check.err"
    codes=("${PIPESTATUS[@]}")
    set -e
    end=${EPOCHREALTIME/./}
    wait "$sampler" || true
    ms=$(((end - start) / 1000))
    kib=$(awk -F': *' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    cpu_us=$(awk -F': *' -v r="$rows" '/User time/ { u = $2 } /System time/ { s = $2 }
        END { printf "%.2f", (u + s) * 1e6 / r }' "$work/time.txt")
    # The growth: the largest sample of the last quarter of the run against the largest of the second
    # quarter, five million rows apart in a run of ten million. The chunks in flight make the heap rise
    # and fall by up to about 5 MB at any time, hence the margin of 6 MB; a run that kept a few bytes
    # of every row would exceed it, and the peak limit of 64 MB as well.
    growth=$(awk '{ t[NR] = $1; k[NR] = $2 }
        END {
            if (NR < 8) { print "n/a"; exit }
            for (i = 1; i <= NR; i++) {
                q = int(4 * t[i] / (t[NR] + 1))
                if (q == 1 && k[i] > second) second = k[i]
                if (q == 3 && k[i] > last) last = k[i]
            }
            printf "%.1f", (last - second) / 1024
        }' "$work/rss.txt")
    read -r seen ok rejected errors <"$work/check.txt" || true
    printf '   %-26s %9.1f %12.0f %10.1f %10s %12s  %s/%s/%s\n' "$kind" "$(awk -v m="$ms" 'BEGIN { print m / 1000 }')" \
        "$(awk -v r="$rows" -v m="$ms" 'BEGIN { print r / (m / 1000) }')" \
        "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')" "$growth" "$cpu_us" "${ok:-?}" "${rejected:-?}" \
        "${errors:-?}"
    # The batch's own exit code is 1 when some row was rejected; 2 or a signal is a failure.
    [ "${codes[1]}" -le 1 ] || fail "$kind: tervo ended with exit code ${codes[1]}: $(tail -3 "$work/batch.err")"
    [ "${codes[2]}" -eq 0 ] || fail "$kind: the output did not hold $rows rows in order ($(cat "$work/check.err"))"
    grep -q "^tervo: $rows rows: " "$work/batch.err" ||
        fail "$kind: the summary does not count $rows rows: $(tail -1 "$work/batch.err")"
    awk -v k="$kib" 'BEGIN { exit !(k / 1024 < 64) }' || fail "$kind: peak memory $kib KiB, not under 64 MB"
    [ "$growth" = n/a ] || awk -v g="$growth" 'BEGIN { exit !(g <= 6) }' ||
        fail "$kind: the memory grew by $growth MB from the second quarter of the run to the last"
done

echo
echo "Killed with SIGKILL after $kill_after s while writing -o FILE (${kinds[0]}, $rows rows)"
mkdir "$work/killed"
target=$work/killed/out.csv
generate "$rows" | "$tervo" batch "${kinds[0]}" - -o "$target" 2>"$work/kill.err" &
batch=$!
sleep "$kill_after"
if ! kill -0 "$batch" 2>/dev/null; then
    fail "the batch ended within $kill_after s; give more rows or a shorter TERVO_SOAK_KILL_AFTER"
else
    # What the batch has written so far: the file it holds open in the target's folder.
    written=0
    for fd in /proc/"$batch"/fd/*; do
        case "$(readlink "$fd" 2>/dev/null)" in
            "$work/killed/"*) written=$(stat -L -c %s "$fd" 2>/dev/null || echo 0) ;;
        esac
    done
    open_as=$(for fd in /proc/"$batch"/fd/*; do readlink "$fd"; done 2>/dev/null | grep -F "$work/killed/" || true)
    kill -KILL "$batch"
    wait "$batch" 2>/dev/null || true
    echo "   written when killed: $written bytes, open as: ${open_as:-nothing in the folder}"
    left=$(ls -A "$work/killed")
    if [ -n "$left" ]; then
        fail "left in FILE's folder after the kill: $left"
    else
        echo "   left in FILE's folder: nothing"
    fi
    [ "$written" -gt 0 ] || fail "nothing had been written when the batch was killed: not halfway"
fi

echo "   (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
exit $failed
