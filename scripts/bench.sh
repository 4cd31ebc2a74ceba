#!/usr/bin/env bash
# Builds the benchmarks and prints what they measured as one table: each row a benchmark's case,
# its figure, the peer measured in the same run (tclsh, memcpy), their ratio and the goal.
# Arguments go to every benchmark (--samples N).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${ROAMWAYS_BUILD:-build}
jobs=${BENCH_JOBS:-3}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target benchmarks >/dev/null
command -v tclsh >/dev/null || echo "(no tclsh on the PATH: bench_script prints no ratio; apt-get install tcl)"
echo "| benchmark | case | measured | peer | ratio | goal |"
echo "|---|---|---|---|---|---|"
table=(bench_script bench_cards bench_present bench_voice bench_start)
for name in "${table[@]}"; do
  b="$build/bin/$name"
  run=("$b")
  # The window's benchmark needs a display: without one, a virtual one (Xvfb).
  if { [ "$name" = bench_present ] || [ "$name" = bench_voice ]; } && [ -z "${DISPLAY:-}" ] &&
    command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1600x1200x24" "$b")
  fi
  # The voice's benchmark times the audio thread of SDL's dummy driver unless told otherwise.
  [ "$name" = bench_voice ] && run=(env SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "${run[@]}")
  if ! "${run[@]}" --rows "$@" 2>/dev/null; then
    echo "| $name | failed | - | - | - | - |"
  fi
done
# The Google Benchmark programs print their own report.
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  case " ${table[*]} " in *" $(basename "$b") "*) continue ;; esac
  echo
  echo "== $(basename "$b")"
  "$b"
done
