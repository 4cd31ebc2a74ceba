#!/usr/bin/env bash
# Builds and runs the benchmarks (every program bin/bench_* of the build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${ROAMWAYS_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target benchmarks
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
