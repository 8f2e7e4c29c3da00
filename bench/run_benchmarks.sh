#!/usr/bin/env bash
# Benchmarks of the engine and the command line, against the targets of docs/performance.md:
#
#   0. the engine alone (bench_engine): an insulated pipe's heat loss with h given under 0.3 us, the h
#      of a bare pipe (the iteration of the heat-loss kinds) under 0.5 us;
#   1. each kind through the calculation API, numbers in to numbers out (bench_calculation): at most
#      0.5 us each, 2 us for the personnel protection, economic thickness and multi-layer kinds;
#   1b. each kind through the window model, from the input texts to the result texts (bench_window):
#      at most 1.5 us each, 4 us for the personnel protection, economic thickness and multi-layer kinds;
#   1c. one row of a batch, from its cells to its output columns, as `tervo batch` runs it, calculated
#      directly from what a fresh window shows (bench_calc):
#      at most 2 us each, 5 us for the personnel protection, economic thickness and multi-layer kinds;
#   2. `tervo calc` from start to exit: at most 1.2 times an empty Qt Core program
#      (bench/empty_core_app: creates its QCoreApplication and returns), the two measured in the same
#      hyperfine run, alternating (medians of 40 runs each);
#   3. `tervo batch heat-loss-pipe` on a generated file of ROWS rows (default 1,000,000), end to end
#      with the output written to a file and committed to the disk: at least 1,000,000 rows per second
#      and a peak memory under 64 MB (/usr/bin/time -v; 3 runs). Before each run the previous run's
#      output is deleted and the disk caches written back, so that no run pays for the one before it.
#
# The targets of 0, 1, 1b, 1c and 3 are checked against the best of the repetitions (10 for the Google
# Benchmark programs, 3 for the batch), the median printed beside it: this virtual machine shares
# its host, and the speed of memory-heavy code varies by half from one minute to the next while a
# plain arithmetic loop hardly changes, so the best run is the figure that other work on the host
# disturbs least. Target 2 is a ratio of two programs measured side by side.
#
#   bench/run_benchmarks.sh [ROWS]
#
# Builds into build-bench/ (or $TERVO_BENCH_BUILD_DIR) with CMAKE_BUILD_TYPE=Release and
# TERVO_BUILD_BENCHMARKS=ON. Installs libbenchmark-dev, hyperfine and time when they are missing.
# Exit code 0 when every target is met, 1 when one is missed.
set -euo pipefail

rows=${1:-1000000}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$top/scripts/install-missing.sh"
build=${TERVO_BENCH_BUILD_DIR:-$top/build-bench}

install_missing libbenchmark-dev hyperfine time

echo "Building (Release) in $build ..."
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTERVO_BUILD_BENCHMARKS=ON -DTERVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 --target tervo tervo_empty_core_app bench_calc bench_calculation bench_window bench_engine >/dev/null
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# verdict runs in a command substitution, a subshell: a miss is noted in a file, which the end reads.
verdict() { # ok-condition (awk expression over $1) value
    if awk -v v="$2" "BEGIN { exit !($1) }"; then echo ok; else : >"$work/missed"; echo MISSED; fi
}

echo
echo "0. The engine alone (targets: heat loss with h given < 0.3 us, bare-pipe h < 0.5 us)"
# best_and_median CSV: per benchmark, in the order of the file, "name,best,median,label" of the
# repetitions' real times.
best_and_median() {
    awk -F, '/^name,/ { started = 1; next }
    started && $1 !~ /_(mean|median|stddev|cv)"$/ {
        gsub(/"/, ""); n = $1
        if (!(n in count)) order[++names] = n
        times[n, ++count[n]] = $3; label[n] = $8
    }
    END {
        for (k = 1; k <= names; k++) {
            n = order[k]; c = count[n]
            for (i = 1; i <= c; i++) v[i] = times[n, i]
            for (i = 2; i <= c; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            print n "," v[1] "," v[int((c + 1) / 2)] "," label[n]
        }
    }' "$1"
}

# run_google_benchmark PROGRAM: 10 repetitions into $work/PROGRAM.csv; its errors end the script.
run_google_benchmark() {
    "$bin/$1" --benchmark_repetitions=10 --benchmark_out="$work/$1.csv" --benchmark_out_format=csv \
        >/dev/null 2>"$work/$1.err" || {
        cat "$work/$1.err" >&2
        exit 2
    }
}

run_google_benchmark bench_engine
printf '   %-28s %12s %12s\n' calculation "best (us)" "median (us)"
while IFS=, read -r name best median _; do
    # The new calculations' engine functions are measured without a target of their own here.
    case "$name" in
        insulatedPipeHeatLoss*) target=0.3 ;;
        barePipeSurfaceCoefficient*) target=0.5 ;;
        *) target= ;;
    esac
    printf '   %-28s %12.3f %12.3f  %s\n' "$name" "$(awk -v v="$best" 'BEGIN { print v / 1000 }')" \
        "$(awk -v v="$median" 'BEGIN { print v / 1000 }')" \
        "$([ -n "$target" ] && verdict "v < $target * 1000" "$best" || echo "(no target)")"
done < <(best_and_median "$work/bench_engine.csv")

echo
echo "1. Each kind through the calculation API, numbers in to numbers out (target <= 0.5 us each, <= 2 us"
echo "   for personnel protection, economic thickness and multi-layer)"
run_google_benchmark bench_calculation
printf '   %-36s %12s %12s\n' calculation "best (us)" "median (us)"
while IFS=, read -r name best median _; do
    case "$name" in
        BM_PersonnelProtection* | BM_EconomicThickness* | BM_MultiLayer*) target=2 ;;
        *) target=0.5 ;;
    esac
    printf '   %-36s %12.3f %12.3f  %s\n' "$name" "$(awk -v v="$best" 'BEGIN { print v / 1000 }')" \
        "$(awk -v v="$median" 'BEGIN { print v / 1000 }')" "$(verdict "v <= $target * 1000" "$best")"
done < <(best_and_median "$work/bench_calculation.csv")

echo
echo "1b. Each kind through the window model, input texts to result texts (target <= 1.5 us each, <= 4 us"
echo "   for personnel protection, economic thickness and multi-layer)"
run_google_benchmark bench_window
printf '   %-26s %12s %12s\n' kind "best (us)" "median (us)"
while IFS=, read -r _ best median label; do
    # The label is the kind's number; from 8 on the advanced kinds.
    if [ "$label" -ge 8 ]; then target=4; else target=1.5; fi
    printf '   %-26s %12.2f %12.2f  %s\n' "kind $label" "$best" "$median" "$(verdict "v <= $target" "$best")"
done < <(best_and_median "$work/bench_window.csv")

echo
echo "1c. One row of a batch, cells to output columns, as the command line runs it (target <= 2 us each,"
echo "   <= 5 us for personnel protection, economic thickness and multi-layer)"
run_google_benchmark bench_calc
printf '   %-26s %12s %12s\n' kind "best (us)" "median (us)"
while IFS=, read -r _ best median label; do
    case "$label" in
        personnel-protection-* | economic-thickness-* | multilayer-*) target=5 ;;
        *) target=2 ;;
    esac
    printf '   %-26s %12.2f %12.2f  %s\n' "$label" "$best" "$median" "$(verdict "v <= $target" "$best")"
done < <(best_and_median "$work/bench_calc.csv")

echo
echo "2. tervo calc, start to exit, against an empty QCoreApplication program (target <= 1.20x)"
calc=("$bin/tervo" calc heat-loss-pipe AmbientTemp=10 MediumTemp=80 PipeDiameter=89 InsulationThickness=40
    PipeLength=25 Material=2)
empty=("$bin/tervo_empty_core_app")
"${calc[@]}" >/dev/null
# Both in one hyperfine run, one right after the other, so that both see the machine in the same state
# as far as possible; the ratio is what is checked, since a load on the machine slows both alike.
hyperfine -N --warmup 5 --runs 40 --export-csv "$work/startup.csv" "${calc[*]}" "${empty[*]}" >/dev/null
field() { # row (2: tervo, 3: empty) column (2: mean, 4: median, 5: user, 6: system)
    awk -F, -v r="$1" -v c="$2" 'NR == r { printf "%.1f", $c * 1000 }' "$work/startup.csv"
}
calc_ms=$(field 2 4)
empty_ms=$(field 3 4)
ratio=$(awk -v a="$calc_ms" -v b="$empty_ms" 'BEGIN { printf "%.2f", a / b }')
printf '   %-24s median %6s ms (mean %s ms, CPU time %s ms)\n' "tervo calc" "$calc_ms" "$(field 2 2)" \
    "$(awk -v u="$(field 2 5)" -v s="$(field 2 6)" 'BEGIN { printf "%.1f", u + s }')"
printf '   %-24s median %6s ms (mean %s ms, CPU time %s ms)\n' "empty QCoreApplication" "$empty_ms" "$(field 3 2)" \
    "$(awk -v u="$(field 3 5)" -v s="$(field 3 6)" 'BEGIN { printf "%.1f", u + s }')"
printf '   ratio %sx  %s\n' "$ratio" "$(verdict 'v <= 1.20' "$ratio")"
echo "   (load average: $(cut -d' ' -f1-3 /proc/loadavg))"

echo
echo "3. tervo batch heat-loss-pipe, $rows rows end to end (targets >= 1000000 rows/s, peak memory < 64 MB)"
# Installations of every size: cold and hot media, bare pipes (thickness 0, with the automatic h),
# diameters beyond 115 mm (with their recommendation message), two materials.
awk -v n="$rows" 'BEGIN {
    print "AmbientTemp,MediumTemp,PipeDiameter,InsulationThickness,PipeLength,Material,CostPerKw"
    for (i = 0; i < n; i++)
        printf "%d,%d,%d,%d,%d,%d,0.%02d\n", -10 + i % 40, 40 + (i * 7) % 110, 15 + (i * 13) % 150, (i * 3) % 60,
            1 + i % 200, 2 + i % 2, 5 + i % 20
}' >"$work/in.csv"
: >"$work/runs.txt"
for _ in 1 2 3; do
    rm -f "$work/out.csv"
    sync
    start=${EPOCHREALTIME/./}
    /usr/bin/time -v -o "$work/time.txt" "$bin/tervo" batch heat-loss-pipe "$work/in.csv" -o "$work/out.csv" \
        2>"$work/batch.err" || true
    end=${EPOCHREALTIME/./}
    [ "$(wc -l <"$work/out.csv")" -eq $((rows + 1)) ] || {
        echo "the batch did not write every row:" >&2
        cat "$work/batch.err" >&2
        exit 2
    }
    kib=$(awk -F': *' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    cpu=$(awk -F': *' '/User time/ { u = $2 } /System time/ { s = $2 } END { printf "%.0f", (u + s) * 1000 }' \
        "$work/time.txt")
    echo "$(( (end - start) / 1000 )) $kib $cpu" >>"$work/runs.txt"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best_ms=$(cut -d' ' -f1 "$work/runs.txt" | sort -g | head -1)
ms=$(cut -d' ' -f1 "$work/runs.txt" | median)
kib=$(cut -d' ' -f2 "$work/runs.txt" | median)
cpu_ms=$(cut -d' ' -f3 "$work/runs.txt" | median)
rate() { awk -v r="$rows" -v ms="$1" 'BEGIN { printf "%.0f", r / (ms / 1000) }'; }
mib=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')
printf '   best %s ms: %s rows/s  %s\n' "$best_ms" "$(rate "$best_ms")" "$(verdict 'v >= 1000000' "$(rate "$best_ms")")"
printf '   median %s ms: %s rows/s\n' "$ms" "$(rate "$ms")"
printf '   peak memory %s MB  %s\n' "$mib" "$(verdict 'v < 64' "$mib")"
# On a machine shared with other work the wall-clock figure falls with the load; the CPU time does not.
printf '   CPU time %s ms (%.2f us per row): %s rows/s on %s idle cores\n' "$cpu_ms" \
    "$(awk -v c="$cpu_ms" -v r="$rows" 'BEGIN { print c * 1000 / r }')" \
    "$(awk -v c="$cpu_ms" -v r="$rows" -v n="$(nproc)" 'BEGIN { printf "%.0f", r / (c / 1000 / n) }')" "$(nproc)"
echo "   (load average during the runs: $(cut -d' ' -f1-3 /proc/loadavg))"
[ ! -e "$work/missed" ]
