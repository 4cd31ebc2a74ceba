#!/usr/bin/env bash
# The program in a window under Xvfb: the window is 1280 x 960 at scale 2 in VGA, shows the
# same pixels as a headless run of the same world, Alt+S writes those pixels as a PNG, asked to
# close it exits by itself (it would wait for input forever), and the scale it closed at is the
# one it opens at next time.
set -euo pipefail
roamways=$1 close_window=$2 compare=$3 world=$4
source "$(dirname "$0")/window_lib.sh"
work_world "$world"

# The same run twice, headless and in the window: debug mode ("!") skips the opening sequence,
# which takes some 12 seconds in a window; then one click on the card at card point (256, 300).
printf 'click 256 300\n' > "$work/events.txt"
"$roamways" '!' --headless --data "$work/world" --scale 2 --events "$work/events.txt" \
  --screenshot-aspect "$work/headless.png"

cat > "$work/in-xvfb.sh" <<'INNER'
set -euo pipefail
roamways=$1 close_window=$2 compare=$3 work=$4
source "$window_lib"
mkdir -p "$work/pictures"
export XDG_PICTURES_DIR=$work/pictures
start_window --scale 2 || exit 1
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1280x960" ] || { echo "window_test: the window is $geometry, not 1280x960"; stop_window; exit 1; }
# Card point (256, 300) is screen point (320, 368) in VGA, twice that in the window. A click
# that comes before the program waits for input may be swallowed, so the click is repeated until
# the window shows what the headless run showed (the headless run takes it when the program waits).
same=no
for _ in $(seq 20); do
  xdotool mousemove --window "$win" 640 736 click 1
  for _ in $(seq 10); do
    xwd -silent -id "$win" | xwdtopnm > "$work/window.ppm" 2>/dev/null
    if "$compare" "$work/window.ppm" "$work/headless.png" 2>"$work/compare.txt"; then same=yes; break 2; fi
    sleep 0.1
  done
done
[ $same = yes ] || { pnmtopng "$work/window.ppm" > "${TMPDIR:-/tmp}/window_test-window.png" 2>/dev/null || true
  echo "window_test: the window is kept as ${TMPDIR:-/tmp}/window_test-window.png"; echo "window_test: the window differs from the headless run: $(cat "$work/compare.txt")"; stop_window; exit 1; }
# Alt+S: a PNG of what the window shows, equal to the headless screenshot of the same state.
xdotool key --window "$win" alt+s
# A loaded machine may take a while; the file is read once it is whole.
shot=""
for _ in $(seq 400); do
  shot=$(ls "$work/pictures"/roamways-*.png 2>/dev/null | head -n 1 || true)
  if [ -n "$shot" ] && pngtopnm "$shot" > "$work/shot.ppm" 2>/dev/null; then break; fi
  shot=""
  sleep 0.05
done
[ -n "$shot" ] || { echo "window_test: Alt+S wrote no screenshot"; stop_window; exit 1; }
"$compare" "$work/shot.ppm" "$work/headless.png" || { echo "window_test: the Alt+S screenshot differs from the headless one"; stop_window; exit 1; }
"$close_window" "$win"
# Left alone, the program would wait for input forever: it exits because it was asked to.
closes_by_itself window_test || { echo "window_test: the program failed"; exit 1; }
grep -qx 'scale 2' "$XDG_CONFIG_HOME/roamways/window.conf" || { echo "window_test: window.conf does not keep scale 2"; exit 1; }

# The scale is remembered: a run at scale 1, then one without --scale opens at scale 1 again.
for run in 1 2; do
  if [ $run = 1 ]; then scale_option="--scale 1"; else scale_option=""; fi
  start_window $scale_option || { echo "window_test: run $run had no window"; exit 1; }
  geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "640x480" ] || { echo "window_test: run $run opened at $geometry, not 640x480"; stop_window; exit 1; }
  "$close_window" "$win"
  closes_by_itself window_test || { echo "window_test: the program failed (run $run)"; exit 1; }
done
echo "window_test: 1280x960, same pixels as headless, Alt+S the same picture, closed when asked, scale 1 remembered"
INNER
in_xvfb 1600x1200x24 bash "$work/in-xvfb.sh" "$roamways" "$close_window" "$compare" "$work"
