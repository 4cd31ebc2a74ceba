#!/usr/bin/env bash
# Refreshes the fact data the world's questions are written from, content/facts/, from the npm
# packages countries-list and country-json at the versions pinned below. Only for whoever moves a
# pin: the data is kept in the repository, so that neither set-up nor the build needs a network.
# After a refresh, run the question generator again and read the difference of every line it
# changes (see content/facts/README.md).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$(cd "$here/../../content/facts" && pwd)
command -v npm >/dev/null 2>&1 || { echo "update-facts: npm is missing (sudo apt-get install -y npm)" >&2; exit 1; }

# name, version, the registry's sha512 integrity of the tarball
packages=(
  "countries-list 3.4.1 sha512-sKLGAZD5EAdzQwQ19vOp/9u33MTjmZ0CkdXPYtp/An6cyIlJ/E8TwGf2FcPe1AnzHO+h7nbTfoHyXIi58Hpa+Q=="
  "country-json 2.3.0 sha512-T8QN3dVN6oQJRx+GapaQayNzVx4yh46R9Ka0bsOS8JclpdciciOB4MqbrneE6xYGuEz9zFT8csQYTJwohGNeIw=="
)
# the files kept of each package (paths inside the package)
declare -A keep=(
  [countries-list]="countries.min.json languages.min.json currencies.min.json continents.min.json"
  [country-json]="src/country-by-capital-city.json src/country-by-continent.json src/country-by-languages.json src/country-by-currency-name.json src/country-by-landlocked.json src/country-by-costline.json src/country-by-abbreviation.json src/country-by-population.json src/country-by-surface-area.json"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for entry in "${packages[@]}"; do
  read -r name version integrity <<<"$entry"
  (cd "$work" && npm pack --silent "$name@$version" >/dev/null)
  tarball="$work/$name-$version.tgz"
  got="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  [ "$got" = "$integrity" ] || { echo "update-facts: $name $version: integrity $got, pinned $integrity" >&2; exit 1; }
  mkdir -p "$work/$name"
  tar xzf "$tarball" -C "$work/$name"
  dest="$out/$name"
  rm -rf "$dest"
  mkdir -p "$dest"
  for f in ${keep[$name]}; do cp "$work/$name/package/$f" "$dest/$(basename "$f")"; done
  cp "$work/$name/package/LICENSE" "$dest/LICENSE"
  cp "$work/$name/package/package.json" "$dest/package.json"
  echo "$name $version $integrity" > "$dest/VERSION"
  (cd "$dest" && sha256sum $(ls | grep -v '^SHA256SUMS$') > SHA256SUMS)
  echo "update-facts: $dest refreshed from $name $version"
done
