#!/usr/bin/env bash
# Installs the atlas's geographic data (the npm package world-atlas, pinned in package-lock.json)
# into tools/atlas/node_modules when it is missing or differs from the lock file. Run before the
# first build; the build itself downloads nothing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"
stamp=node_modules/.roamways-lock.sha256
want=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ -f node_modules/world-atlas/countries-50m.json ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  # Debian's nodejs comes without npm; some other builds of nodejs carry their own.
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  else
    echo "install-data: npm is missing; install it with: sudo apt-get install -y npm" >&2
    exit 1
  fi
fi
echo "install-data: installing world-atlas from the lock file"
npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
echo "$want" > "$stamp"
