#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and the rest of the release build
# (benchmarks, the bot), then runs every test.
# TESSARO_PRESET picks another build (CI uses `ci`: the same with warnings as errors).
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
preset="${TESSARO_PRESET:-debug}"
tools/setup.sh "$preset"
tools/setup.sh release
# ctest says only "Skipped"; each skipped test's own reason is printed after the run.
report="$PWD/build/$preset/ctest-junit.xml"
rm -f "$report"
status=0
ctest --preset "$preset" --output-junit "$report" "$@" || status=$?
reasons=$(tools/skip_reasons.sh "$report")
[ -n "$reasons" ] && printf 'Why tests were skipped:\n%s\n' "$reasons"
exit "$status"
