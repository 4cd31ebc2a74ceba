#!/usr/bin/env bash
# Sets up what is missing, builds roamways, setup and the bundled world, and starts the game in
# a window (headless, with a screenshot, where there is no display).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/bootstrap.sh
build=${ROAMWAYS_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what playing needs: the programs and the world (the test command builds the rest).
cmake --build "$build" -j"$(nproc)" --target roamways setup world
world="$build/world"
if [ ! -f "$world/roamways.cfg" ]; then
  if [ -t 0 ] && [ -t 1 ] && [ -x "$build/bin/setup" ]; then
    echo "play: no roamways.cfg yet: choose the display, the mouse and the sound (Enter takes the first choice)"
    "$build/bin/setup" --dir "$world" || true
  fi
  if [ ! -f "$world/roamways.cfg" ]; then
    "$build/bin/setup" --dir "$world" --video VGA --mouse MICRO-SOFT --sound SOUND-BLASTER
    echo "play: wrote the default configuration (VGA, mouse, sound card) to $world/roamways.cfg;"
    echo "      change it any time with: $build/bin/setup --dir $world"
  fi
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "play: there is no display here, so the game runs headless; its screen is in $build/first-screen.png"
  exec "$build/bin/roamways" --headless --data "$world" --screenshot "$build/first-screen.png" "$@"
fi
exec "$build/bin/roamways" --data "$world" "$@"
