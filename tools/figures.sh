#!/usr/bin/env bash
# Writes docs/FIGURES.md: the figures that move with nearly every change (build steps, the
# number of tests, the package's size and files), counted from the builds in build/, with
# the date and commit they were counted at. Needs the release build with its package
# (tools/package.sh) and the debug build (./test.sh); run it before updating the README's
# measurements.
# Usage: tools/figures.sh [OUT]   (docs/FIGURES.md; TESSARO_PRESET names the sanitizer build's
#   preset as for ./test.sh: debug, or ci)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/FIGURES.md}"
deb=$(ls build/release/tessaro_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package in build/release: run tools/package.sh first" >&2; exit 1; }
preset="${TESSARO_PRESET:-debug}"
[ -f "build/$preset/build.ninja" ] || { echo "no $preset build: run ./test.sh first" >&2; exit 1; }
# Steps a fresh clone builds: what ninja would run from nothing for each script's targets.
run_steps=$(ninja -C build/release -t commands tessaro_install_set | wc -l)
release_steps=$(ninja -C build/release -t commands | wc -l)
debug_steps=$(ninja -C "build/$preset" -t commands | wc -l)
tests=$(ctest --test-dir "build/$preset" -N | sed -n 's/^Total Tests: //p')
{
  echo "# Figures that change with the code"
  echo
  echo "Counted by \`tools/figures.sh\` on $(date -u +%F) at commit $(git rev-parse --short HEAD)."
  echo
  echo "| what | figure |"
  echo "|---|---|"
  echo "| build steps of \`./run.sh\` on a fresh clone (the game, its icons, manual page, changelog) | $run_steps |"
  echo "| build steps of \`./test.sh\` after it: the sanitizer build, then the rest of the release build | $debug_steps + $((release_steps - run_steps)) |"
  echo "| tests in the suite (\`ctest -N\`) | $tests |"
  echo "| the package \`$(basename "$deb")\` | $(stat -c %s "$deb") bytes |"
  echo
  echo '`dpkg-deb --info`:'
  echo
  echo '```'
  dpkg-deb --info "$deb" | sed 's/[[:space:]]*$//'
  echo '```'
  echo
  echo '`dpkg-deb -c` (folders left out):'
  echo
  echo '```'
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { printf "%s %9s  %s\n", $1, $3, $6 }'
  echo '```'
} >"$out"
echo "$out"
