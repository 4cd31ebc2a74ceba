# window_lib.sh: what the tests of the program in a window share, sourced by them: a copy of the
# world of the run's own, and the program started in a window under Xvfb with its window found.
# The script that sources it names the program $roamways; $work is the run's folder.

# The file itself, for the script that the test runs under Xvfb to source again.
window_lib=$(realpath "${BASH_SOURCE[0]}")
export window_lib

# work_world WORLD: $work, a folder removed at exit, holding a copy of WORLD (when there is one)
# set to VGA as $work/world. The window keeps its scale and its state in the player's folders:
# folders of the run's own.
work_world() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
  mkdir "$work/world"
  if [ -d "$1" ]; then cp -r "$1"/. "$work/world"/; fi
  printf ' VGA MICRO-SOFT NONE NONE' > "$work/world/roamways.cfg"
}

# start_window ARG...: starts the program on $work/world in debug mode ("!", which skips the
# opening sequence) with ARG..., without sound, as $pid; waits up to a minute for its window
# (a sanitizer build on a loaded machine may take a while to start) and names it $win, or
# returns 1 when none appears.
start_window() {
  # A TrueColor visual, so that a screenshot's colours are the window's own (SDL may pick a
  # DirectColor one, whose colour map xwd records in a way that changes the colours).
  local visual
  visual=$(xdpyinfo | sed -n 's/.*default visual id: *//p')
  # The X and D-Bus libraries keep memory to the end; in a sanitizer build that is not ours to
  # report.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  SDL_VIDEO_X11_VISUALID=$visual SDL_AUDIODRIVER=dummy "$roamways" '!' --data "$work/world" "$@" &
  pid=$!
  win=""
  for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name '^Roam Ways$' 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && return 0
    sleep 0.1
  done
  return 1
}

# stop_window: ends the program and waits until it has gone, so that nothing more is written
# into $work once this returns.
stop_window() { kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; }
