#!/usr/bin/env bash
# The soak test: 10000 random clicks and keys (seed 1) over the bundled world played headless,
# checking that the program neither crashes nor grows (the arena's free memory and the resident
# size at the end within a small bound of the start). `soak.sh [EVENTS] [SEED]`; the sanitizer
# build is used when SOAK_SANITIZE=1.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dir=build
extra=()
if [ "${SOAK_SANITIZE:-0}" = 1 ]; then dir=build-sanitize; extra=(-DROAMWAYS_SANITIZE=ON); fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target roamways_soak world >/dev/null
# Freed memory goes back at once, so that the resident size means the same as in the plain build.
ASAN_OPTIONS=quarantine_size_mb=0 "$dir"/bin/roamways_soak "${1:-10000}" "${2:-1}" 2>/dev/null
