#!/bin/bash
# The window's edge cases under Xvfb, with a plain window manager (twm) and with none: Alt+Enter
# makes it a frameless window the size of the screen at its top left, a second Alt+Enter puts it
# back at its size and place; a --scale too large for the screen is cut to one that fits, with a
# line on stderr; a window made smaller than the picture shows all of it, smaller.
# Screenshots of each step are kept in ${TMPDIR:-/tmp}/window_edges-*.png for a person to see.
set -euo pipefail
roamways=$1 world=$2
source "$(dirname "$0")/window_lib.sh"
work_world "$world"

cat > "$work/in-xvfb.sh" <<'INNER'
set -euo pipefail
roamways=$1 work=$2 wm=$3
source "$window_lib"
keep=${TMPDIR:-/tmp}/window_edges-$wm
fail() { echo "window_edges ($wm): $*"; exit 1; }
# twm's own fonts are not installed; the X server's built-in "fixed" serves, without which twm
# ends at once and the window has no manager after all.
if [ "$wm" = twm ]; then
  printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont > "$work/twmrc"
  twm -f "$work/twmrc" >/dev/null 2>&1 &
  twm_pid=$!
fi
# The window once it is where it stays: with twm, framed by it (its parent is no longer the
# root window; twm frames a window it finds already open when it starts too).
open_window() {
  start_window "$@" || fail "no window"
  [ "$wm" = twm ] || return 0
  for _ in $(seq 600); do
    kill -0 $twm_pid 2>/dev/null || fail "twm ended"
    xwininfo -tree -id "$win" | grep -q 'Parent window id: .*(the root window)' || return 0
    sleep 0.1
  done
  fail "twm did not frame the window"
}
# The window's size and its place on the screen, as "WxH+X+Y".
where() {
  local g p
  g=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
  p=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p')
  echo "$g+${p/,/+}"
}
wait_for() {   # waits until where() gives $1 (a pattern)
  for _ in $(seq 100); do [[ $(where) == $1 ]] && return 0; sleep 0.1; done
  fail "the window is $(where), not $1"
}
shot() { xwd -silent -root | xwdtopnm 2>/dev/null | pnmtopng > "$keep-$1.png" 2>/dev/null || true; }

# Full screen and back.
open_window --scale 1
before=$(where)
shot 1-window
xdotool key --window "$win" alt+Return
wait_for "1024x768+0+0"
sleep 0.5
shot 2-fullscreen
xdotool key --window "$win" alt+Return
wait_for "$before"
sleep 0.5
shot 3-back
stop_window

# A scale the screen cannot hold: 640 x 480 at 3 is 1920 x 1440 on a 1024 x 768 screen.
open_window --scale 3
wait_for "640x480+*"
grep -q "roamways: --scale 3 makes a window of 1920 x 1440, larger than the screen's" "$work/program.txt" ||
  fail "no line about the scale: $(cat "$work/program.txt")"
# Smaller than the picture: all of it shows, smaller. The size is the program's to fill, so it
# is asked for without a window manager, which may take its time to pass a resize on.
if [ "$wm" = none ]; then
  xdotool windowsize "$win" 400 300
  wait_for "400x300+*"
  sleep 0.5
  shot 4-small
fi
stop_window
echo "window_edges ($wm): full screen on and off, scale cut to fit, shown smaller"
INNER
for wm in none twm; do
  in_xvfb 1024x768x24 bash "$work/in-xvfb.sh" "$roamways" "$work" "$wm"
done
