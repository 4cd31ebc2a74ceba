#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite twice: once as
# built for playing, once built with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/bootstrap.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROAMWAYS_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize -j"$jobs" --output-on-failure
# The fuzz targets as libFuzzer programs, each once over its seed corpus (clang only).
if command -v clang++ >/dev/null; then
    bash scripts/fuzz.sh --check
fi
echo "test: all tests passed, plain and with the sanitizers"
