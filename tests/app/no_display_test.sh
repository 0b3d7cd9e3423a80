#!/usr/bin/env bash
# Without a display and without --headless the game must not run unseen on one of SDL's
# drivers that show nothing: it says why in one line and exits 1. Usage: no_display_test.sh TESSARO
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A regression would run until killed: the timeout turns that into a failure.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy \
  timeout 60 "$bin" --data-dir "$work/data" >"$work/out" 2>"$work/err"
status=$?
failures=0
[ "$status" -eq 1 ] || { echo "FAIL: exit $status, wanted 1"; failures=$((failures + 1)); }
expected="tessaro: no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless"
[ "$(cat "$work/err")" = "$expected" ] || {
  echo "FAIL: wanted the one line '$expected' on stderr, got:"; cat "$work/err"; failures=$((failures + 1))
}
[ -s "$work/out" ] && { echo "FAIL: printed on stdout: $(cat "$work/out")"; failures=$((failures + 1)); }
# A player who asks for the dummy driver gets it: a window that nobody sees, as asked.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 60 "$bin" --frames 2 --data-dir "$work/data" 2>"$work/err2" ||
  { echo "FAIL: SDL_VIDEODRIVER=dummy was refused: $(cat "$work/err2")"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
