#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and the rest of the release build
# (benchmarks, the bot), then runs every test.
set -euo pipefail
cd "$(dirname "$0")"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
tools/setup.sh debug
tools/setup.sh release
ctest --preset debug "$@"
