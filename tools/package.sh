#!/usr/bin/env bash
# Builds the Debian package of the game from the release build and prints its path
# (build/release/tessaro_VERSION_ARCH.deb). Installs dpkg-dev and file when missing: cpack
# finds the shared libraries' packages with dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for p in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "package.sh needs: sudo apt-get install -y ${missing[*]}" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -o DPkg::Lock::Timeout=300 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
tools/setup.sh --quiet release tessaro_install_set
rm -f build/release/tessaro_*.deb
(cd build/release && cpack -G DEB >cpack.log 2>&1) || { cat build/release/cpack.log >&2; exit 1; }
ls build/release/tessaro_*.deb
