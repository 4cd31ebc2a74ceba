#!/usr/bin/env bash
# The demonstration stack played by the same clicks headless and in a window under Xvfb: after
# every click the window shows the pixels of the headless run's screenshot of that step.
set -euo pipefail
roamways=$1 compare=$2 world=$3 steps=$4
source "$(dirname "$0")/../../window/window_lib.sh"
work_world "$world"

# Headless: a screenshot with the pointer over the first click's place, and after each click
# (scale 2, as the window).
read -r x0 y0 < "$steps"
n=0
printf 'move %s %s\nshot %s/step0.png\n' "$x0" "$y0" "$work" > "$work/events.txt"
while read -r x y; do
  n=$((n + 1))
  printf 'click %s %s\nshot %s/step%d.png\n' "$x" "$y" "$work" "$n" >> "$work/events.txt"
done < "$steps"
status=0
"$roamways" '!' --headless --data "$work/world" --scale 2 --events "$work/events.txt" > "$work/headless.txt" 2>&1 ||
  status=$?
[ $status = 0 ] || { echo "demo_window: the headless run ended with status $status:"; cat "$work/headless.txt"; exit 1; }
# Shots are the screen's own 640 x 480 pixels; the window shows each of them twice as large.
for shot in "$work"/step*.png; do
  pngtopnm "$shot" | pamscale -nomix 2 | pnmtopng > "$shot.x2" && mv "$shot.x2" "$shot"
done

cat > "$work/in-xvfb.sh" <<'INNER'
set -euo pipefail
roamways=$1 compare=$2 work=$3 steps=$4
source "$window_lib"
start_window --scale 2 || exit 1
trap stop_window EXIT
# Waits up to a minute for the window to show step N of the headless run (a sanitizer build on
# a loaded machine is slow; a step that differs fails only then).
shows() {
  for _ in $(seq 600); do
    xwd -silent -id "$win" | xwdtopnm > "$work/window.ppm" 2>/dev/null
    if "$compare" "$work/window.ppm" "$work/step$1.png" 2>"$work/compare.txt"; then return 0; fi
    sleep 0.1
  done
  pnmtopng "$work/window.ppm" > "${TMPDIR:-/tmp}/demo_window-step$1.png" 2>/dev/null || true
  echo "demo_window: step $1 differs ($(cat "$work/compare.txt")); kept as ${TMPDIR:-/tmp}/demo_window-step$1.png"
  return 1
}
# Card point (x, y) is screen point (x + 64, y + 68) in VGA, twice that in the window.
at() { echo $(( ($1 + 64) * 2 )) $(( ($2 + 68) * 2 )); }
# A move that comes before the program takes input may be lost: it is repeated until the
# window shows the first step (a pixel aside and back, or X reports no motion), for as long as
# the program may take to start.
read -r x0 y0 < "$steps"
first=no
for _ in $(seq 200); do
  xdotool mousemove --window "$win" $(at "$((x0 + 1))" "$y0")
  xdotool mousemove --window "$win" $(at "$x0" "$y0")
  sleep 0.2
  xwd -silent -id "$win" | xwdtopnm > "$work/window.ppm" 2>/dev/null
  if "$compare" "$work/window.ppm" "$work/step0.png" 2>/dev/null; then first=yes; break; fi
done
[ $first = yes ] || shows 0
n=0
# The program waits for input once it shows the step. The button is held a moment, as a hand
# holds it: a press and release within one poll of the window are seen as no press at all.
while read -r x y; do
  n=$((n + 1))
  xdotool mousemove --window "$win" $(at "$x" "$y")
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  shows $n
done < "$steps"
echo "demo_window: $n clicks, every step shows the headless pixels"
INNER
in_xvfb 1600x1200x24 bash "$work/in-xvfb.sh" "$roamways" "$compare" "$work" "$steps"
