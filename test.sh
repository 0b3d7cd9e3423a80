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
ctest --preset "$preset" "$@"
