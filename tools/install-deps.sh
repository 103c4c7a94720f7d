#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# With the argument "data" it installs instead what `make data` needs to
# regenerate the shipped map data from its public sources (tools/README.md).
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail
packages=(cmake make g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev kbd console-data xvfb xauth tmux x11-apps xdotool python3
          clang libclang-rt-14-dev time)
data_packages=(python3 python3-numpy python3-scipy python3-pil python3-pyshp
               ferret-datasets python-cartopy-data tzdata python3-ephem
               libgweather-4-common libgeonames0)
missing=()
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
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
