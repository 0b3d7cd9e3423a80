#!/usr/bin/env bash
# What a player earned survives the ways a launch can end badly: a resumed game killed before
# it saved again, a reader of our output that went away, a second copy on the same folder
# (which brings the first one's window forward), an X server that ends under the game.
# Usage: no_loss_test.sh PATH_TO_TESSARO
set -u
bin="$1"
work=$(mktemp -d)
first="" server=""
# The windowed copies on the X server, by data folder.
declare -A copies=()
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
  for copy in "${copies[@]}"; do kill -KILL "$copy" 2>/dev/null; done
  [ -n "$server" ] && kill -KILL "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# No step waits longer than this many seconds: a game that hangs fails its check, saying so.
limit=60
# Runs a command in the foreground for at most $limit s (then status 124).
bounded() { timeout -k 5 "$limit" "$@"; }
# The exit status of the background process $1 once it ends; one still running after $limit s
# is killed (status 137).
ended() {
  local deadline=$((SECONDS + limit))
  while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
  kill -KILL "$1" 2>/dev/null
  wait "$1"
}
# Whether process $1 holds the lock of the file $2, read from the kernel's table: taking the
# lock to test it would itself stop a copy of the game starting that moment.
holds_lock() {
  local inode
  inode=$(stat -c %i "$2" 2>/dev/null) || return 1
  grep -Eq "FLOCK +ADVISORY +WRITE +$1 [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks
}
stored_game() { "$bin" --print-prefs --data-dir "$1" | grep '^TessaroGameData'; }
best_of() { "$bin" --print-prefs --data-dir "$1" | sed -n 's/^bestscore_hex\tint\t//p'; }

# A game in play, saved on leaving.
printf 'wait 1\nplace 0 4 4\nplace 1 2 3\nplace 2 6 2\nwait 2\nfocus lost\nquit\n' >"$work/setup.txt"
bounded "$bin" --mode hex --seed 3 --script "$work/setup.txt" --data-dir "$work/had" >/dev/null 2>"$work/setup.err" ||
  { cat "$work/setup.err"; fail "the set-up run"; exit 1; }
stored_game "$work/had" >"$work/had.game" || { fail "the set-up stored no game"; exit 1; }

# The resumed session dies (SIGKILL) at ten moments before its next save: from just after
# the board came back to after moves of its own. The game is there to resume every time.
kept=0
for moment in 'wait 0.5' 'wait 1' 'wait 2' 'wait 1\nplace 0 5 1' 'wait 1\nplace 0 5 1\nwait 0.1' \
  'wait 1\nplace 0 5 1\nplace 1 1 5' 'wait 1\nplace 0 5 1\nwait 3' 'wait 0.3' 'wait 1\nfocus gained' 'wait 4'; do
  rm -rf "$work/resumed" && cp -a "$work/had" "$work/resumed"
  printf '%b\nabort\n' "$moment" >"$work/kill.txt"
  bounded "$bin" --script "$work/kill.txt" --data-dir "$work/resumed" >/dev/null 2>&1
  status=$?
  [ "$status" -eq 137 ] || fail "'$moment': the session ended with $status, not by SIGKILL"
  if stored_game "$work/resumed" | cmp -s - "$work/had.game"; then kept=$((kept + 1)); else fail "'$moment': the stored game is gone"; fi
done
[ "$kept" -eq 10 ] || fail "the resumed game survived $kept of 10 kills"

# Output to a reader that is gone: the game carries on, saves and leaves with status 0.
bounded "$bin" --verbose --headless --frames 5 --data-dir "$work/pipe" 2>&1 | head -c1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "--verbose into a closed pipe: exit $status"
cp -a "$work/had" "$work/piped"
printf 'wait 1\nplace 0 5 1\nwait 1\nfocus lost\nquit\n' >"$work/piped.txt"
bounded "$bin" --verbose --script "$work/piped.txt" --data-dir "$work/piped" 2>&1 | true
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "a game logging into a closed pipe: exit $status"
stored_game "$work/piped" | cmp -s - "$work/had.game" && fail "the game into a closed pipe did not save its move"
stored_game "$work/piped" >/dev/null || fail "the game into a closed pipe lost the stored game"

# Two copies on one folder: the second leaves it to the first (status 0, saying so), so its
# older picture of the store never lowers the best the first one plays to.
cp -a "$work/had" "$work/two"
best=$(best_of "$work/two")
[ "${best:-0}" -gt 0 ] || fail "the set-up stored no best score"
"$bin" --data-dir "$work/two" >"$work/first.out" 2>&1 &
first=$!
# The first copy takes the folder as it starts: wait for its launch, no longer.
for _ in $(seq 250); do
  holds_lock "$first" "$work/two/tessaro.lock" && break
  kill -0 "$first" 2>/dev/null || break
  sleep 0.02
done
holds_lock "$first" "$work/two/tessaro.lock" || fail "the first copy holds no lock on its folder"
printf 'wait 1\nplace 0 4 4\nwait 1\nfocus lost\nquit\n' >"$work/second.txt"
bounded "$bin" --mode hex --script "$work/second.txt" --data-dir "$work/two" >/dev/null 2>"$work/second.err"
status=$?
[ "$status" -eq 0 ] || fail "the second copy: exit $status"
grep -q "already running" "$work/second.err" || fail "the second copy did not say why it left: $(cat "$work/second.err")"
# Nothing but the second copy could have written meanwhile (the first one saves as it leaves).
stored_game "$work/two" | cmp -s - "$work/had.game" || fail "the second copy replaced the stored game"
kill -TERM "$first"
ended "$first"
status=$?
first=""
[ "$status" -eq 0 ] || { fail "the first copy: exit $status"; cat "$work/first.out"; }
[ "$(best_of "$work/two")" = "$best" ] || fail "the best score changed from $best to $(best_of "$work/two")"
stored_game "$work/two" >/dev/null || fail "the first copy's game is no longer stored"

# A second launch on a playing copy's folder brings that copy's window forward; then the X
# server $1 ends under a game, which is saved before the process ends (status 1, one line
# saying why). The game's first presented frame (reported on stderr when TESSARO_LAUNCH_NS is
# set) says a window is on screen.
x_server_checks() {
  export DISPLAY="$1"
  windows=()
  windowed raised || return
  if command -v xwininfo >/dev/null; then
    windowed over || return
    [ "$(top_window)" = "$(printf '0x%x' "$(window_of over)")" ] || fail "the later window is not on top"
    SDL_VIDEODRIVER=x11 bounded "$bin" --data-dir "$work/raised" 2>"$work/forward.err"
    status=$?
    [ "$status" -eq 0 ] || fail "the second launch: exit $status"
    grep -q "its window is brought forward" "$work/forward.err" || fail "forward: $(cat "$work/forward.err")"
    [ "$(top_window)" = "$(printf '0x%x' "$(window_of raised)")" ] || fail "the running copy's window was not raised"
    kill -TERM "${copies[over]}"
    ended "${copies[over]}"
    [ "$?" -ne 137 ] || fail "the later window did not end within $limit s of SIGTERM"
  else
    echo "skipped: bringing a window forward (no xwininfo)"
  fi
  first=${copies[raised]}
  kill -KILL "$server"
  ended "$first"
  status=$?
  first=""
  copies=()
  wait "$server" 2>/dev/null
  server=""
  # Every copy has ended, so each stderr is read to its end.
  for fd in "${windows[@]}"; do cat <&"$fd" >>"$work/x.log"; done
  [ "$status" -eq 1 ] || fail "the game without its display: exit $status"
  [ "$(grep -c "display is lost; the game is saved" "$work/x.log")" -eq 1 ] || fail "display loss: $(cat "$work/x.log")"
  stored_game "$work/raised" >/dev/null || fail "the game without its display was not saved"
}
# Starts a windowed copy on the folder $1 and waits, up to $limit s, for its first frame; its
# stderr stays open on a descriptor kept in `windows`. A copy with no frame by then is ended.
windowed() {
  mkfifo "$work/$1.err"
  SDL_VIDEODRIVER=x11 TESSARO_LAUNCH_NS=$(date +%s%N) "$bin" --mode hex --data-dir "$work/$1" 2>"$work/$1.err" &
  local pid=$! fd line deadline=$((SECONDS + limit))
  copies[$1]=$pid
  exec {fd}<"$work/$1.err"
  windows+=("$fd")
  while [ "$SECONDS" -lt "$deadline" ] && read -r -t "$((deadline - SECONDS))" line <&"$fd"; do
    case "$line" in "first frame"*) return 0 ;; esac
    echo "$line" >>"$work/$1.before"
  done
  kill -KILL "$pid" 2>/dev/null
  fail "the window on $1 showed no first frame within $limit s: $(cat "$work/$1.before" 2>/dev/null)"
  return 1
}
window_of() { sed -n 's/^x11 [^ ]* \([0-9]*\)$/\1/p' "$work/$1/tessaro.lock"; }
top_window() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Tessaro".*/\1/p' | head -1; }

# On an X server of its own (Xvfb).
if command -v Xvfb >/dev/null; then
  # Xvfb picks a display nobody holds and writes its number once it takes clients: a number
  # of our own choosing could be another server's, and ending ours would not end its games.
  exec {displays}<> <(:)
  Xvfb -displayfd "$displays" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  server=$!
  if read -r -t "$limit" number <&"$displays"; then
    x_server_checks ":$number"
  else
    fail "Xvfb did not start within $limit s: $(cat "$work/xvfb.log")"
  fi
else
  echo "skipped: a window brought forward and a lost display (no Xvfb)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
