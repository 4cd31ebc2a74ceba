#!/usr/bin/env bash
# A voice plays in the window (SDL's dummy audio device under Xvfb) while the program waits for
# it; asked to close, the program ends the wait and exits by itself while the 40-second voice
# still plays (it says so, and its status is 0; a voice played to its end is status 1).
set -euo pipefail
program=$1 close_window=$2
source "$(dirname "$0")/../window/window_lib.sh"
work_folder

cat > "$work/in-xvfb.sh" <<'INNER'
set -euo pipefail
program=$1 close_window=$2 work=$3
source "$window_lib"
# The system libraries under the window (D-Bus) keep memory to the end: not our leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  SDL_AUDIODRIVER=dummy "$program" "$work" > "$work/out.txt" 2>&1 &
pid=$!
win=""
for _ in $(seq 600); do   # a sanitizer build on a loaded machine may take a while to start
  win=$(xdotool search --onlyvisible --name '^Roam Ways$' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && grep -q playing "$work/out.txt" && break
  sleep 0.1
done
[ -n "$win" ] || { echo "voice_window_test: no window appeared"; cat "$work/out.txt"; kill $pid 2>/dev/null || true; exit 1; }
sleep 0.3
"$close_window" "$win"
# Its status says whether the close ended the wait (0) or the voice was played out (1).
closes_by_itself voice_window_test || { echo "voice_window_test: the program failed:"; cat "$work/out.txt"; exit 1; }
cat "$work/out.txt"
echo "voice_window_test: closed while the voice played"
INNER
in_xvfb 1024x768x24 bash "$work/in-xvfb.sh" "$program" "$close_window" "$work"
