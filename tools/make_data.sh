#!/usr/bin/env bash
# Regenerates the shipped map data from its public sources (tools/README.md).
#   tools/make_data.sh                 write data/ and the previews in build/data-preview/
#   tools/make_data.sh --check         regenerate into a scratch folder and compare
#                                      every file byte for byte with data/
set -euo pipefail
cd "$(dirname "$0")/.."
TZ_LOOKUP_VERSION=11.8.0
PYTHON=/usr/bin/python3
preview=build/data-preview
npm_dir=build/data-npm
mode=${1:-write}

bash tools/install-deps.sh data
if [ ! -f "$npm_dir/node_modules/@photostructure/tz-lookup/package.json" ] ||
   ! grep -q "\"version\": \"$TZ_LOOKUP_VERSION\"" "$npm_dir/node_modules/@photostructure/tz-lookup/package.json"; then
  mkdir -p "$npm_dir"
  npm install --no-save --no-audit --no-fund --loglevel=error --prefix "$npm_dir" \
    "@photostructure/tz-lookup@$TZ_LOOKUP_VERSION" >/dev/null
fi

out=data
if [ "$mode" = --check ]; then
  out=$(mktemp -d)
  preview=$out/preview
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out" "$preview"

$PYTHON tools/make_maps.py "$out" "$preview"
$PYTHON tools/make_mslookup.py "$out"
$PYTHON tools/make_cga.py "$out" "$preview"
$PYTHON tools/make_zones.py "$out" "$preview" "$npm_dir/node_modules" tests/data/zone_cities.csv

if [ "$mode" = --check ]; then
  status=0
  for f in ELEVMAP.BLU ELEVMAP.GRN ELEVMAP.RED ELEVMAP.INT NATMAP.BLU NATMAP.GRN NATMAP.RED \
           NATMAP.INT COPYM1.BAT COPYM2.BAT MSLOOKUP.DAT MAPC30.DAT V30TZDR.DAT V30TZDET.DAT; do
    cmp -s "$out/$f" "data/$f" || { echo "differs from its sources: data/$f"; status=1; }
  done
  [ $status -eq 0 ] && echo "every generated file in data/ matches its sources"
  exit $status
fi
echo "previews in $preview/"
