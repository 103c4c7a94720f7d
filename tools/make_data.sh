#!/usr/bin/env bash
# Regenerates the shipped map data, help pages and gazetteer from their sources (tools/README.md).
#   tools/make_data.sh                 write data/ and the previews in build/data-preview/
#   tools/make_data.sh --check         regenerate into a scratch folder and compare
#                                      every file byte for byte with data/
#   tools/make_data.sh --update        refresh the pinned sources (tools/sources/) from
#                                      the installed packages, write data/ and print
#                                      what changed
# The generators read the pinned extracts of tools/sources/ and the large
# packages recorded there; --check names every installed package that differs.
# Needs what `make deps-data` installs (tools/install-deps.sh data) and the
# projection tool built with the project (GV_MAP_PROJECTION, by default
# build/gv_map_projection); `make data` and `make data-check` see to both.
set -euo pipefail
cd "$(dirname "$0")/.."
PYTHON=/usr/bin/python3
preview=build/data-preview
node_modules=build/data-npm/node_modules
export GV_MAP_PROJECTION=${GV_MAP_PROJECTION:-$PWD/build/gv_map_projection}
export GV_ZONE_FINDER=${GV_ZONE_FINDER:-$PWD/build/gv_zone_finder}
mode=${1:-write}

for needed in "$GV_MAP_PROJECTION" "$GV_ZONE_FINDER" "$node_modules/@photostructure/tz-lookup/package.json" \
              /usr/share/ferret-vis/data/etopo5.cdf /usr/share/cartopy/data/raster/natural_earth; do
  [ -e "$needed" ] || { echo "make_data.sh: $needed is missing: run make deps-data and build the tools (make data does)" >&2; exit 2; }
done

out=data
if [ "$mode" = --check ]; then
  status=0
  $PYTHON tools/check_sources.py || status=$?
  if [ $status -eq 3 ]; then
    echo "the map data was made from the recorded packages: not regenerated from the installed ones"
    exit 0
  fi
  [ $status -eq 0 ] || exit $status
  out=$(mktemp -d)
  preview=$out/preview
  trap 'rm -rf "$out"' EXIT
fi
if [ "$mode" = --update ]; then
  before=$(mktemp -d)
  # What changed is printed also when a generator's check fails on the new data.
  trap '$PYTHON tools/data_changes.py "$before"; rm -rf "$before"' EXIT
  cp -r data tools/sources tests/data/zone_places.csv "$before/"
  $PYTHON tools/update_sources.py
fi
mkdir -p "$out" "$preview"

$PYTHON tools/make_maps.py "$out" "$preview"
$PYTHON tools/make_mslookup.py "$out"
$PYTHON tools/make_cga.py "$out" "$preview"
$PYTHON tools/help/make_help.py "$out"
places=tests/data
[ "$mode" = --check ] && places=$out
$PYTHON tools/gazetteer/make_gazetteer.py --output "$out/GAZ30.DAT" --extract "$places/gazetteer_sources.csv" >/dev/null
$PYTHON tools/make_zone_places.py "$places/zone_places.csv" data/GAZ30.DAT "$node_modules"
$PYTHON tools/make_zones.py "$out" "$preview" "$node_modules" tests/data/zone_cities.csv "$places/zone_places.csv"

if [ "$mode" = --check ]; then
  $PYTHON tools/compare_data.py "$out" data ELEVMAP.BLU ELEVMAP.GRN ELEVMAP.RED ELEVMAP.INT \
    NATMAP.BLU NATMAP.GRN NATMAP.RED NATMAP.INT COPYM1.BAT COPYM2.BAT MSLOOKUP.DAT MAPC30.DAT \
    V30TZDR.DAT V30TZDET.DAT V30TZFR.DAT HELPV30.DAT HELPC30.DAT
  $PYTHON tools/compare_data.py "$out" data GAZ30.DAT
  $PYTHON tools/compare_data.py "$out" tests/data zone_places.csv gazetteer_sources.csv
  echo "every generated file in data/ matches its sources"
  exit 0
fi
echo "previews in $preview/"
