#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the desktop entry and the metainfo, and plays
# the installed world headless as a player with a home of their own: nothing under share/
# changes, the player's directories are made, the run's scratch directory is gone afterwards.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null
share=$work/usr/share
id=org.roamways.RoamWays
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null
for size in 16 32 48 64 128 256; do test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png"; done
test -s "$share/man/man6/roamways.6" && test -s "$share/man/man6/roamways-setup.6"
test -x "$work/usr/bin/roamways-setup" && test -x "$work/usr/libexec/roamways/gamec"
test -f "$share/roamways/world/stacktab" && test ! -e "$share/roamways/world/script"

before=$(cd "$share" && find . -type f -exec sha256sum {} + | sort)
mkdir -p "$work/home" "$work/run"
printf 'click 256 300\nwait 20\n' > "$work/events.txt"
HOME=$work/home XDG_RUNTIME_DIR=$work/run "$work/usr/bin/roamways" --headless \
  --events "$work/events.txt" --screenshot "$work/shot.png" 2> "$work/stderr.txt" ||
  { echo "install_test: the installed program failed"; cat "$work/stderr.txt"; exit 1; }
HOME=$work/home "$work/usr/bin/roamways-setup" --video EGA
after=$(cd "$share" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || { echo "install_test: the installed files changed:"; diff <(echo "$before") <(echo "$after") || true; exit 1; }
test -s "$work/shot.png"
test -d "$work/home/.local/share/roamways"
[ "$(cat "$work/home/.config/roamways/roamways.cfg")" = " EGA MICRO-SOFT SOUND-BLASTER NONE" ]
[ -z "$(ls -A "$work/run")" ] || { echo "install_test: the scratch directory was left: $(ls -A "$work/run")"; exit 1; }
echo "install_test: installed, valid, played read-only"
