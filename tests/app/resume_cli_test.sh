#!/usr/bin/env bash
# A game survives leaving the program: a first run plays a few pieces, loses focus and quits;
# a second run on the same data folder shows the same board and score.
# Usage: resume_cli_test.sh PATH_TO_TESSARO
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# Each board cell with its sprite and tint, and the score label, one a line. The label counts
# up for a while after quick placements, so the first run waits for it.
board_of() {
  grep -o '"name":"Hex_[0-9]_[0-9]"[^{]*{"type":"Image","sprite":"[^"]*","color":\[[^]]*\]' "$1" |
    sed 's/"active".*"sprite"/"sprite"/' | sort
  # The game-over screen has a score label too: take the first one inside the game-play screen.
  sed 's/.*"name":"GamePlay-Content"//' "$1" | grep -o '"name":"txtScore"[^{]*{"type":"Text","text":"[^"]*"' |
    sed 's/"active".*"text"/"text"/' | head -1
}

printf 'wait 1\nplace 0 4 4\nplace 1 2 3\nplace 2 6 2\nwait 2\ndump %s\nfocus lost\nquit\n' \
  "$work/first.json" >"$work/play.txt"
printf 'wait 1\ndump %s\nquit\n' "$work/second.json" >"$work/look.txt"

"$bin" --mode hex --seed 3 --script "$work/play.txt" --data-dir "$work/d" >/dev/null 2>"$work/err1" ||
  { fail "the first run: $(cat "$work/err1")"; }
"$bin" --print-prefs --data-dir "$work/d" | grep -q '^TessaroGameData' || fail "nothing was saved on focus loss"
# Its moves go beside it, so the game can still be recorded once it ends.
"$bin" --print-prefs --data-dir "$work/d" | grep -q '^TessaroGameReplay' || fail "the game's moves were not saved"
# Another seed and another mode asked for: the saved game comes back all the same.
"$bin" --mode bomb --seed 5 --script "$work/look.txt" --data-dir "$work/d" >/dev/null 2>"$work/err2" ||
  { fail "the second run: $(cat "$work/err2")"; }

board_of "$work/first.json" >"$work/first.txt"
board_of "$work/second.json" >"$work/second.txt"
[ "$(grep -c '"name":"Hex_' "$work/first.txt")" -eq 61 ] || fail "the first dump lacks board cells"
grep -q 'Cell-Empty' "$work/first.txt" || fail "no empty cell in the first dump"
[ "$(grep -vc 'Cell-Empty\|txtScore' "$work/first.txt")" -ge 3 ] || fail "the first run filled too few cells"
grep -q '"text":"0"' "$work/first.txt" && fail "the first run scored nothing"
diff "$work/first.txt" "$work/second.txt" >"$work/diff" || { fail "the resumed board differs:"; cat "$work/diff"; }

# Every signal that asks the program to end saves the running game the same way. The script
# plays, writes its board and then a marker, and waits for the signal. Job control keeps
# SIGINT and SIGQUIT of the background game from being ignored, as they would be otherwise.
set -m
for signal in HUP TERM INT QUIT; do
  dir="$work/signal-$signal"
  printf 'wait 1\nplace 0 4 4\nplace 1 2 3\nwait 2\ndump %s\ndump %s\nwait 86400\n' \
    "$dir.played.json" "$dir.marker.json" >"$dir.txt"
  "$bin" --mode hex --seed 3 --script "$dir.txt" --data-dir "$dir" >/dev/null 2>"$dir.err" &
  pid=$!
  for _ in $(seq 600); do
    [ -e "$dir.marker.json" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -"$signal" "$pid"
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { fail "SIG$signal: the game did not end"; kill -KILL "$pid"; }
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status: $(cat "$dir.err")"
  printf 'wait 1\ndump %s\nquit\n' "$dir.resumed.json" >"$dir.look.txt"
  "$bin" --script "$dir.look.txt" --data-dir "$dir" >/dev/null 2>&1 || fail "SIG$signal: the resumed run failed"
  board_of "$dir.played.json" >"$dir.played.txt"
  board_of "$dir.resumed.json" >"$dir.resumed.txt"
  grep -q '"text":"0"' "$dir.played.txt" && fail "SIG$signal: the run scored nothing"
  diff -q "$dir.played.txt" "$dir.resumed.txt" >/dev/null || fail "SIG$signal: the game was not saved"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
