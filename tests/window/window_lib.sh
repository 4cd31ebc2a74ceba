# window_lib.sh: what the tests of the program in a window share, sourced by them: a folder of
# the run's own (with a copy of the world), an X server of the run's own, and the program
# started in a window there with its window found. The script that sources it names the program
# $roamways; $work is the run's folder.

# The file itself, for the script that the test runs under Xvfb to source again.
window_lib=$(realpath "${BASH_SOURCE[0]}")
export window_lib

# A command that fails ends the script (set -e) and names itself, in functions too: a window
# test that stops says where.
set -E
trap 'echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

# work_folder: $work, a folder removed at exit. The window keeps its scale and its state in the
# player's folders: folders of the run's own.
work_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
}

# work_world WORLD: work_folder, holding a copy of WORLD (when there is one) set to VGA as
# $work/world.
work_world() {
  work_folder
  mkdir "$work/world"
  if [ -d "$1" ]; then cp -r "$1"/. "$work/world"/; fi
  printf ' VGA MICRO-SOFT NONE NONE' > "$work/world/roamways.cfg"
}

# in_xvfb SCREEN COMMAND...: runs COMMAND with DISPLAY on an X server of its own (Xvfb with one
# screen of SCREEN, "WxHxD") and ends the server after it; COMMAND's status. The server takes
# the first display number free when it starts and says which once it takes connections
# (-displayfd), so that runs side by side, of this suite or of another, never share one. It
# does not reset when its last client goes (-noreset): while it resets it refuses connections,
# and a program started just after another has closed (or after xdpyinfo) found no display.
in_xvfb() {
  local screen=$1 display="" xvfb status=0
  shift
  : > "$work/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.txt" &
  xvfb=$!
  for _ in $(seq 1200); do   # a minute at most
    read -r display < "$work/display" || true
    [ -n "$display" ] && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$display" ]; then
    echo "${0##*/}: Xvfb did not start: $(cat "$work/xvfb.txt")"
    kill $xvfb 2>/dev/null || true
    return 1
  fi
  DISPLAY=:$display XAUTHORITY=/dev/null "$@" || status=$?
  kill $xvfb 2>/dev/null || true
  wait $xvfb 2>/dev/null || true
  return $status
}

# start_window ARG...: starts the program on $work/world in debug mode ("!", which skips the
# opening sequence) with ARG..., without sound, as $pid, its standard output and error in
# $work/program.txt; waits up to a minute for its window (a sanitizer build on a loaded machine
# may take a while to start) and names it $win, or says why there is none and returns 1.
start_window() {
  # A TrueColor visual, so that a screenshot's colours are the window's own (SDL may pick a
  # DirectColor one, whose colour map xwd records in a way that changes the colours).
  local visual status
  visual=$(xdpyinfo | sed -n 's/.*default visual id: *//p')
  # The X and D-Bus libraries keep memory to the end; in a sanitizer build that is not ours to
  # report.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  SDL_VIDEO_X11_VISUALID=$visual SDL_AUDIODRIVER=dummy "$roamways" '!' --data "$work/world" "$@" \
    > "$work/program.txt" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name '^Roam Ways$' 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && return 0
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    echo "${0##*/}: no window appeared within a minute; the program's output:"
  else
    wait $pid && status=0 || status=$?
    echo "${0##*/}: the program ended (status $status) without a window; its output:"
  fi
  cat "$work/program.txt"
  stop_window
  return 1
}

# stop_window: ends the program and waits until it has gone, so that nothing more is written
# into $work once this returns.
stop_window() { kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; }

# closes_by_itself NAME: waits for $pid, asked to close, to end by itself; its status. The wait
# of up to a minute only stops a program that hangs (it is killed, and this says so and returns
# 1): how long a loaded machine takes to close it is not checked.
closes_by_itself() {
  local status=0
  for _ in $(seq 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    echo "$1: still open a minute after the close request"
    kill -9 $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    return 1
  fi
  wait $pid || status=$?
  return $status
}
