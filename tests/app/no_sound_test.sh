#!/usr/bin/env bash
# A window run that reaches ALSA (SDL's driver when no sound server answers): on a machine
# without a sound card libasound reports every failed step on stderr; the game must say it
# plays silently in its own one line and let none of libasound's through (on a machine with a
# card the device opens and nothing is said). Usage: no_sound_test.sh TESSARO
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa timeout 60 "$bin" --frames 3 --data-dir "$work/data" 2>"$work/err"
status=$?
failures=0
[ "$status" -eq 0 ] || { echo "FAIL: exit $status"; cat "$work/err"; failures=$((failures + 1)); }
if grep -q 'ALSA lib' "$work/err"; then
  echo "FAIL: libasound's own lines reached stderr:"; cat "$work/err"; failures=$((failures + 1))
fi
lines=$(wc -l <"$work/err")
if [ "$lines" -gt 1 ] || { [ "$lines" -eq 1 ] && ! grep -q 'playing silently' "$work/err"; }; then
  echo "FAIL: wanted at most the one line that the game plays silently, got:"; cat "$work/err"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "all checks passed (stderr: $(cat "$work/err"))"
exit $((failures > 0))
