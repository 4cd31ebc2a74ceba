#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz/) and runs every target for
# SECONDS each (default 60), as many at once as the machine has cores to spare (FUZZ_JOBS, default
# half of them), at low priority. Each target starts from its seed corpus and the corpus of earlier
# runs (build-fuzz/corpus/TARGET), which the new inputs are merged into. Prints a table: target,
# executions, coverage (edges), corpus size, findings (crash-*, leak-*, timeout-*, oom-* files
# under build-fuzz/findings/TARGET) and slow inputs (slow-unit-*, over ten seconds, which are
# no failure). Exit status 1 when anything was found.
# `fuzz.sh --check` only builds the targets and runs each once over its seed corpus.
# FUZZ_TARGETS="a b" runs only those targets (the names of fuzz/targets.txt, without fuzz_); a
# name written NAME:SECONDS runs that long. Every run's executions are added up in
# build-fuzz/executions.tsv, which the table's last column totals.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (scripts/bootstrap.sh installs it)" >&2
    exit 2
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROAMWAYS_FUZZ=ON >/dev/null
nice -n 19 cmake --build build-fuzz -j"$jobs" >/dev/null
targets=$(tr ';' ' ' < build-fuzz/fuzz/targets.txt)
if [ -n "${FUZZ_TARGETS:-}" ]; then
    for e in $FUZZ_TARGETS; do
        t=${e%%:*}
        case " $targets " in *" $t "*) ;; *) echo "fuzz: no target $t (targets: $targets)" >&2; exit 2 ;; esac
    done
    targets=$FUZZ_TARGETS
fi
if [ "$seconds" = --check ]; then
    for e in $targets; do
        t=${e%%:*}
        build-fuzz/bin/fuzz_"$t" -runs=0 -close_fd_mask=3 build-fuzz/fuzz/seeds/"$t" >/dev/null 2>&1 ||
            { echo "fuzz: $t fails on its seed corpus: build-fuzz/bin/fuzz_$t build-fuzz/fuzz/seeds/$t" >&2; exit 1; }
    done
    echo "fuzz: every target ran its seed corpus"
    exit 0
fi
mkdir -p build-fuzz/logs
touch build-fuzz/executions.tsv
run_one() {
    local t=${1%%:*} seconds=$2
    case $1 in *:*) seconds=${1#*:} ;; esac
    local corpus=build-fuzz/corpus/$t findings=build-fuzz/findings/$t new=build-fuzz/new/$t
    mkdir -p "$corpus" "$findings" "$new"
    rm -rf "$new"/*
    # Whole runs of the player are slow: a quarter of a minute per input before it counts as hung.
    nice -n 19 build-fuzz/bin/fuzz_"$t" "$new" "$corpus" build-fuzz/fuzz/seeds/"$t" \
        -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -close_fd_mask=3 \
        -artifact_prefix="$findings"/ -print_final_stats=1 >build-fuzz/logs/"$t".log 2>&1 || true
    nice -n 19 build-fuzz/bin/fuzz_"$t" -merge=1 "$corpus" "$new" -close_fd_mask=3 \
        >build-fuzz/logs/"$t".merge.log 2>&1 || true
    printf '%s\t%s\t%s\n' "$t" "$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/logs/"$t".log | tail -1)" \
        "$seconds" >>build-fuzz/executions.tsv
}
export -f run_one
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"
status=0
printf '%-22s %12s %9s %8s %8s %6s %14s\n' target executions coverage corpus findings slow "all runs"
for e in $targets; do
    t=${e%%:*}
    log=build-fuzz/logs/$t.log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    found=$(find build-fuzz/findings/"$t" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    slow=$(find build-fuzz/findings/"$t" -type f -name 'slow-unit-*' | wc -l)
    [ "$found" -eq 0 ] || status=1
    total=$(awk -F'\t' -v t="$t" '$1 == t { n += $2 } END { print n + 0 }' build-fuzz/executions.tsv)
    printf '%-22s %12s %9s %8s %8s %6s %14s\n' "$t" "${execs:-?}" "${cov:-?}" \
        "$(find build-fuzz/corpus/"$t" -type f | wc -l)" "$found" "$slow" "$total"
done
exit $status
