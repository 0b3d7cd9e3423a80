#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh release
exec build/release/src/app/tessaro "$@"
