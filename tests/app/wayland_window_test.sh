#!/usr/bin/env bash
# The game in a real Wayland session: a Weston compositor of its own (software rendering,
# its output a window on a private Xvfb, which gives it a seat), the game started with only
# WAYLAND_DISPLAY set. A window opens on Wayland itself, frames reach the screen, a drag from
# the tray drops a piece (the store counts the move), Ctrl+Q arrives and the game leaves the
# normal way with status 0. Skipped (status 77, the reason printed) when Weston, Xvfb or
# xdotool is missing or Weston cannot start.
# Usage: wayland_window_test.sh TESSARO
set -u
bin="$1"
skip() { echo "SKIPPED: $*"; exit 77; }
for tool in weston Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (apt-get install weston xvfb xdotool)"
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Waits, in steps of a tenth of a second up to 30 s, until the command succeeds.
await() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 2>"$work/xvfb.log" &
pids+=($!)
read -r -t 30 number <&3 || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
# The kiosk shell gives the game's window the whole output: 540 x 960, the game's own size.
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so \
  --socket=tessaro-test --idle-time=0 --width=540 --height=960 >"$work/weston.log" 2>&1 &
pids+=($!)
await test -S "$runtime/tessaro-test" || skip "Weston did not start: $(tail -5 "$work/weston.log")"

# The game sees Wayland only; TESSARO_LAUNCH_NS makes it report its first frame on screen.
# In the sanitizer build the leak check stays off here: SDL's Wayland driver, libdecor and the
# GL driver SDL loads keep allocations to the end (and the driver is unloaded by then, so its
# frames cannot be told apart); the headless suite checks the game's own leaks. Under
# ThreadSanitizer the GL driver's own thread syncing is left out (wayland_window.tsan.supp).
env -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tessaro-test SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=$(dirname "$0")/wayland_window.tsan.supp" \
  TESSARO_LAUNCH_NS="$(date +%s%N)" timeout 120 "$bin" --mode hex --seed 1 --data-dir "$work/data" --verbose \
  >"$work/out" 2>"$work/err" &
game=$!
pids+=("$game")
await grep -qs 'first frame' "$work/err" || fail "no frame reached the screen: $(grep -v '^\[debug\]' "$work/err")"
grep -q 'video driver: wayland' "$work/err" || fail "not on Wayland: $(grep 'video driver' "$work/err")"

# Weston's output window on the X server passes the pointer and the keys on to the game.
output_window() { xdotool search --class "Weston Compositor" 2>/dev/null | head -1; }
await test -n "$(output_window)" || fail "no Weston window on the X server"
output=$(output_window)
# Tray slot 0 (canvas 195, 1576) up to the board's centre (cell 4, 4 at canvas 540, 876), in
# window pixels (half the canvas), 20 steps.
words=(mousemove --window "$output" 98 788 mousedown 1)
for k in $(seq 1 20); do
  words+=(sleep 0.016 mousemove --window "$output" $((98 + (270 - 98) * k / 20)) $((788 - (788 - 438) * k / 20)))
done
words+=(mouseup 1)
# The first frame comes before the tray has slid in and the start-up work is done, and a
# drag before then picks nothing up; the store counts moves only as the game leaves. So the
# drag is made 30 times (about 10 s, for the slower sanitizer build too): slot 0 holds one
# piece and the tray refills only once all three are used, so exactly one of them places it.
for _ in $(seq 30); do xdotool "${words[@]}"; done
xdotool key ctrl+q
wait "$game"
status=$?
[ "$status" -eq 0 ] || fail "the game exited $status after Ctrl+Q: $(grep -v '^\[debug\]' "$work/err" | tail -5)"
moves=$("$bin" --print-prefs --data-dir "$work/data" | awk -F'\t' '$1 == "stats_hex_runMoves" { print $3 }')
[ "$moves" = 1 ] || fail "the drags placed ${moves:-no} piece(s), wanted 1"
if grep -q '^\[error\]' "$work/err"; then fail "the game logged errors: $(grep '^\[error\]' "$work/err")"; fi

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
