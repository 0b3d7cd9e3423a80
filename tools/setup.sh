#!/usr/bin/env bash
# Installs what is missing from Debian's archive, then configures and builds one preset.
# Usage: tools/setup.sh [--quiet] PRESET [TARGET...]   (PRESET release or debug; every target
# unless some are named). --quiet keeps the build's output in build/PRESET/build.log and shows
# it only when the build fails. Quick when nothing changed.
set -euo pipefail
quiet=0
[ "${1:-}" = --quiet ] && { quiet=1; shift; }
preset="${1:?preset}"
shift
cd "$(dirname "$0")/.."

packages=(cmake ninja-build pkg-config g++ libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libpugixml-dev libsqlite3-dev libfontconfig1-dev libfribidi-dev
  libharfbuzz-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-core fonts-noto-cjk)
# The suite validates the launcher entry, the software-centre metadata and the manual page,
# and opens real windows on a private X server and under a Weston compositor of its own.
test_packages=(desktop-file-utils appstream man-db xvfb weston xdotool)
[ "$preset" != release ] && packages+=("${test_packages[@]}")

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    # One line for both ./run.sh and ./test.sh, so nobody is asked twice.
    mapfile -t missing < <(missing_of "${packages[@]}" "${test_packages[@]}" | sort -u)
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" >/dev/null
fi
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
build=(cmake --build --preset "$preset" -j "$jobs")
[ $# -gt 0 ] && build+=(--target "$@")
if [ "$quiet" -eq 1 ]; then
  "${build[@]}" >"build/$preset/build.log" 2>&1 || { cat "build/$preset/build.log"; exit 1; }
else
  "${build[@]}"
fi
