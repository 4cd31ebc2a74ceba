#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz/) and runs every target for
# SECONDS each (default 60), as many at once as the machine has cores to spare (FUZZ_JOBS, default
# half of them), at low priority. Each target starts from its seed corpus and the corpus of earlier
# runs (CORPUS/TARGET), which the new inputs are merged into. CORPUS is FUZZ_CORPUS_DIR, or
# build-fuzz/corpus when it is not set: a folder outside the checkout keeps the corpora and the
# counts from one checkout (or build) to the next. Prints a table: target, executions of this
# run, coverage (edges), corpus size, findings (crash-*, leak-*, timeout-*, oom-* files under
# build-fuzz/findings/TARGET), slow inputs (slow-unit-*, over ten seconds, which are no failure),
# and the executions of every run so far in CORPUS/executions.tsv: those of this session
# (FUZZ_SESSION, default today's date), those before, and their total.
# `fuzz.sh --check` only builds the targets and runs each once over its seed corpus.
# FUZZ_TARGETS="a b" runs only those targets (the names of fuzz/targets.txt, without fuzz_); a
# name written NAME:SECONDS runs that long. FUZZ_TABLE=1 only prints the table of the last runs.
# FUZZ_TIMEOUT: the seconds of wall time after which an input counts as hung (default 120).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
corpora=${FUZZ_CORPUS_DIR:-build-fuzz/corpus}
session=${FUZZ_SESSION:-$(date -u +%F)}
export corpora session
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (scripts/bootstrap.sh installs it)" >&2
    exit 2
fi
if [ -z "${FUZZ_TABLE:-}" ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROAMWAYS_FUZZ=ON >/dev/null
    nice -n 19 cmake --build build-fuzz -j"$jobs" >/dev/null
fi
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
mkdir -p build-fuzz/logs "$corpora"
ledger=$corpora/executions.tsv
touch "$ledger"
run_one() {
    local t=${1%%:*} seconds=$2
    case $1 in *:*) seconds=${1#*:} ;; esac
    local corpus=$corpora/$t findings=build-fuzz/findings/$t new=build-fuzz/new/$t
    mkdir -p "$corpus" "$findings" "$new"
    rm -rf "$new"/*
    # An input counts as hung after FUZZ_TIMEOUT seconds (default 120) of wall time: a whole run
    # of the player takes up to seconds of processor time, and a run at the lowest priority on a
    # loaded machine gets a few hundredths of a core (a 4-second input took 27 s at load 33).
    nice -n 19 build-fuzz/bin/fuzz_"$t" "$new" "$corpus" build-fuzz/fuzz/seeds/"$t" \
        -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-120}" -rss_limit_mb=4096 -close_fd_mask=3 \
        -artifact_prefix="$findings"/ -print_final_stats=1 >build-fuzz/logs/"$t".log 2>&1 || true
    nice -n 19 build-fuzz/bin/fuzz_"$t" -merge=1 "$corpus" "$new" -close_fd_mask=3 \
        >build-fuzz/logs/"$t".merge.log 2>&1 || true
    # target, executions, seconds, session
    printf '%s\t%s\t%s\t%s\n' "$t" "$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/logs/"$t".log | tail -1)" \
        "$seconds" "$session" >>"$corpora"/executions.tsv
}
export -f run_one
[ -n "${FUZZ_TABLE:-}" ] || printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"
status=0
printf '%-20s %11s %8s %7s %8s %4s %12s %12s %12s\n' target executions coverage corpus findings slow \
    session before total
for e in $targets; do
    t=${e%%:*}
    log=build-fuzz/logs/$t.log
    [ -f "$log" ] || log=/dev/null
    mkdir -p build-fuzz/findings/"$t"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$( (grep -o "cov: [0-9]*" "$log" || true) | tail -1 | cut -d" " -f2)
    found=$(find build-fuzz/findings/"$t" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    slow=$(find build-fuzz/findings/"$t" -type f -name 'slow-unit-*' | wc -l)
    [ "$found" -eq 0 ] || status=1
    read -r now before < <(awk -F'\t' -v t="$t" -v s="$session" \
        '$1 == t { if ($4 == s) n += $2; else b += $2 } END { print n + 0, b + 0 }' "$ledger")
    printf '%-20s %11s %8s %7s %8s %4s %12s %12s %12s\n' "$t" "${execs:-?}" "${cov:-?}" \
        "$( (find "$corpora/$t" -type f 2>/dev/null || true) | wc -l)" "$found" "$slow" "$now" "$before" \
        "$((now + before))"
done
exit $status
