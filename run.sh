#!/usr/bin/env bash
# Installs what is missing, builds the game (and only the game: ./test.sh builds the tests,
# benchmarks and the bot) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
echo "Building the game in build/release (a few minutes the first time), then starting it..."
tools/setup.sh --quiet release tessaro_install_set
exec build/release/src/app/tessaro "$@"
