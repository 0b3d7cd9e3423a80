#!/usr/bin/env bash
# Makes the software-centre screenshots with the game itself, headless: each
# packaging/screenshots/NAME.script (its "# options:" line gives the command-line options)
# is played on a fresh data folder and its last frame saved as NAME.png beside it.
# Usage: tools/make_screenshots.sh [TESSARO]   (build/release/src/app/tessaro by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/src/app/tessaro}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in packaging/screenshots/*.script; do
  name=$(basename "$script" .script)
  read -r -a options <<<"$(sed -n 's/^# options://p' "$script")"
  "$bin" "${options[@]}" --size 1080x1920 --data-dir "$work/$name" --script "$script" \
    --screenshot "packaging/screenshots/$name.png"
  echo "packaging/screenshots/$name.png"
done
