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
# name written NAME:SECONDS runs that long, and NAME:SECONDS:N runs N instances of the target at
# once (each a job of its own, with its own folder of new inputs and its own log, NAME.K.log;
# when the last of them ends, what they all found is merged into the one corpus; the table and
# the ledger count every instance). FUZZ_TABLE=1 only prints the table of the last runs.
# Two runs at once may share no target. FUZZ_TIMEOUT: the seconds of wall time after which an
# input counts as hung (default 120);
# FUZZ_RSS_MB: the memory in megabytes past which an input counts as a finding (default 4096).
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
# The instances of a target: NAME:SECONDS:N gives N, anything else one.
instances() {
    case $1 in *:*:*) echo "${1##*:}" ;; *) echo 1 ;; esac
}
# The logs of a target's last run: NAME.log for one instance, NAME.K.log for each of several.
logs_of() {
    local f
    for f in build-fuzz/logs/"$1".log build-fuzz/logs/"$1".[0-9]*.log; do [ ! -f "$f" ] || echo "$f"; done
}
run_one() {
    local t=${1%%:*} seconds=$2 n=$3 k=$4
    case $1 in *:*) seconds=${1#*:}; seconds=${seconds%%:*} ;; esac
    local corpus=$corpora/$t findings=build-fuzz/findings/$t new=build-fuzz/new/$t log=build-fuzz/logs/$t.log
    [ "$n" -eq 1 ] || { new=$new.$k; log=build-fuzz/logs/$t.$k.log; }
    mkdir -p "$corpus" "$findings" "$new"
    rm -rf "${new:?}"/*
    # An input counts as hung after FUZZ_TIMEOUT seconds (default 120) of wall time: a whole run
    # of the player takes up to seconds of processor time, and a run at the lowest priority on a
    # loaded machine gets a few hundredths of a core (a 4-second input took 27 s at load 33).
    # New inputs go into the instance's own folder; the corpus is only read until the merge.
    nice -n 19 build-fuzz/bin/fuzz_"$t" "$new" "$corpus" build-fuzz/fuzz/seeds/"$t" \
        -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-120}" -rss_limit_mb="${FUZZ_RSS_MB:-4096}" \
        -close_fd_mask=3 -artifact_prefix="$findings"/ -print_final_stats=1 >"$log" 2>&1 || true
    # target, executions, seconds, session
    printf '%s\t%s\t%s\t%s\n' "$t" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)" \
        "$seconds" "$session" >>"$corpora"/executions.tsv
    # The last instance of the target to end merges the new inputs of all of them.
    local left
    left=$(flock build-fuzz/new/"$t".lock bash -c 'n=$(($(cat "$1") - 1)); echo $n >"$1"; echo $n' _ \
        build-fuzz/new/"$t".left)
    [ "$left" -eq 0 ] || return 0
    local news=(build-fuzz/new/"$t")
    [ "$n" -eq 1 ] || news=(build-fuzz/new/"$t".*/)
    nice -n 19 build-fuzz/bin/fuzz_"$t" -merge=1 "$corpus" "${news[@]}" -close_fd_mask=3 \
        >build-fuzz/logs/"$t".merge.log 2>&1 || true
}
export -f run_one
if [ -z "${FUZZ_TABLE:-}" ]; then
    # A target is run by one fuzz.sh at a time: a second would clear the first one's new inputs
    # and logs. NAME.left counts the instances of a run still going.
    for e in $targets; do
        t=${e%%:*}
        if [ "$(cat build-fuzz/new/"$t".left 2>/dev/null || echo 0)" -gt 0 ]; then
            echo "fuzz: a run of $t is under way (build-fuzz/new/$t.left); remove that file if none is" >&2
            exit 2
        fi
    done
    # One job an instance: a line NAME[:SECONDS[:N]] N K for each instance K of the target's N.
    units=()
    for e in $targets; do
        t=${e%%:*} n=$(instances "$e")
        mkdir -p build-fuzz/new
        echo "$n" >build-fuzz/new/"$t".left
        rm -f build-fuzz/logs/"$t".log build-fuzz/logs/"$t".[0-9]*.log
        for ((k = 1; k <= n; k++)); do units+=("$e $n $k"); done
    done
    printf '%s\n' "${units[@]}" | xargs -P "$jobs" -L1 bash -c 'run_one "$1" '"$seconds"' "$2" "$3"' _
fi
status=0
printf '%-20s %11s %8s %7s %8s %4s %12s %12s %12s\n' target executions coverage corpus findings slow \
    session before total
for e in $targets; do
    t=${e%%:*}
    mkdir -p build-fuzz/findings/"$t"
    execs= cov=
    for log in $(logs_of "$t"); do
        x=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        c=$( (grep -o "cov: [0-9]*" "$log" || true) | tail -1 | cut -d" " -f2)
        [ -z "$x" ] || execs=$((${execs:-0} + x))
        [ -z "$c" ] || [ "$c" -le "${cov:-0}" ] || cov=$c
    done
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
