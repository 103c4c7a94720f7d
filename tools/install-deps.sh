#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# With the argument "data" it installs instead what `make data` needs to
# regenerate the shipped map data from its public sources (tools/README.md):
# the Debian packages, then the npm package of the time-zone boundaries in
# build/data-npm/, in the version tools/sources/packages.tab records (or
# TZ_LOOKUP_VERSION, which `make data-update TZ_LOOKUP=...` sets: a version
# or "latest", the newest the registry serves). With "bench", the programs
# `make bench` runs beside ours for comparison. As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail
cd "$(dirname "$0")/.."
TZ_LOOKUP_VERSION=${TZ_LOOKUP_VERSION:-$(awk '$2 == "@photostructure/tz-lookup" { print $3 }' tools/sources/packages.tab)}
npm_dir=build/data-npm
packages=(cmake make g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev kbd console-data xvfb xauth tmux x11-apps xdotool python3
          clang libclang-rt-14-dev clang-format time man-db desktop-file-utils
          libboost-dev chromium chromium-driver python3-selenium python3-wsproto libncurses-dev libsixel-dev xterm)
data_packages=(python3 python3-numpy python3-scipy python3-pil python3-pyshp
               ferret-datasets python-cartopy-data tzdata python3-ephem
               libgweather-4-common libgeonames0)
bench_packages=(sunclock xplanet xplanet-images xvfb xdotool tmux time python3 xterm)
# The window's tests: a window manager, xwininfo and xprop, a Wayland compositor.
packages+=(openbox x11-utils weston)
missing=()
if [ "${1:-}" = bench ]; then
  packages=("${bench_packages[@]}")
fi
if [ "${1:-}" = data ]; then
  packages=("${data_packages[@]}")
  # Node.js and npm may come from another packaging of Node; only ask for
  # Debian's when the commands are missing.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "${1:-}" = data ] && { [ "$TZ_LOOKUP_VERSION" = latest ] ||
   ! grep -qs "\"version\": \"$TZ_LOOKUP_VERSION\"" "$npm_dir/node_modules/@photostructure/tz-lookup/package.json"; }; then
  mkdir -p "$npm_dir"
  npm install --no-save --no-audit --no-fund --loglevel=error --prefix "$npm_dir" \
    "@photostructure/tz-lookup@$TZ_LOOKUP_VERSION" >/dev/null
fi
exit 0
