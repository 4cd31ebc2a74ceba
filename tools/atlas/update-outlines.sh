#!/usr/bin/env bash
# Refreshes the country outlines the atlas draws from, content/atlas/outlines/, from the npm
# package world-atlas at the version pinned in package-lock.json. Only for whoever moves the pin:
# the outlines are kept in the repository, so that neither set-up nor the build needs a network.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"
command -v npm >/dev/null 2>&1 || { echo "update-outlines: npm is missing (sudo apt-get install -y npm)" >&2; exit 1; }
npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
out=../../content/atlas/outlines
cp node_modules/world-atlas/countries-50m.json node_modules/world-atlas/countries-110m.json "$out"/
cp node_modules/world-atlas/LICENSE "$out"/LICENSE.world-atlas
(cd "$out" && sha256sum countries-50m.json countries-110m.json > SHA256SUMS)
echo "update-outlines: $out refreshed from world-atlas $(node -p "require('./node_modules/world-atlas/package.json').version")"
