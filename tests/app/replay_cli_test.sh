#!/usr/bin/env bash
# `tessaro --replay FILE` end to end: a bot game's replay file plays; a file whose recorded end
# is not what playing gives, a damaged one and one of another rules version are each refused
# with one line, and a refused file leaves no settings store behind.
# Usage: replay_cli_test.sh PATH_TO_TESSARO PATH_TO_TESSARO_BOT
set -u
bin="$1" bot="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$bot" --mode bomb --games 2 --seed 3 --rules-only --write-replays "$work/replays" >/dev/null || fail "the bot wrote no replays"
for game in 1 2; do
  "$bin" --headless --frames 120 --replay "$work/replays/game-$game.replay" --data-dir "$work/ok$game" 2>"$work/err" ||
    { fail "game $game's replay did not play"; cat "$work/err"; }
done

sed 's/^score \([0-9]*\)$/score 1\1/' "$work/replays/game-1.replay" >"$work/forged.replay"
"$bin" --headless --frames 5 --replay "$work/forged.replay" --data-dir "$work/forged" 2>"$work/err"
got=$?
[ "$got" -eq 1 ] || fail "a forged score: exit $got, wanted 1"
grep -q "does not play out as recorded" "$work/err" || fail "a forged score says nothing"

check_refused() {  # description, file, message
  "$bin" --headless --frames 5 --replay "$2" --data-dir "$work/refused" 2>"$work/err"
  local got=$?
  [ "$got" -eq 2 ] || fail "$1: exit $got, wanted 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "$3" "$work/err" || { fail "$1: not one line naming '$3'"; cat "$work/err"; }
  [ ! -e "$work/refused" ] || fail "$1: a settings store was made"
}
sed 's/^rules 1$/rules 2/' "$work/replays/game-1.replay" >"$work/other.replay"
check_refused "another rules version" "$work/other.replay" "rules version 2"
sed 's/^seed .*$/seed twelve/' "$work/replays/game-1.replay" >"$work/damaged.replay"
check_refused "a damaged file" "$work/damaged.replay" "line 4: \"seed\" is not a number"
head -c 300000 /dev/zero >"$work/huge.replay"
check_refused "a huge file" "$work/huge.replay" "too large"
check_refused "a missing file" "$work/none.replay" "cannot be read"

[ "$failures" -eq 0 ] && echo "replay command line: all checks passed"
exit $((failures > 0))
