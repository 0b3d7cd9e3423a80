#!/bin/sh
# The bot played through the screen and the bot played on the rules alone print the same
# games for every seed: the screen adds nothing to the rules. Every game reported has moves.
# usage: bots_agree_test.sh TESSARO_BOT MODE FIRST_SEED LAST_SEED GAMES
set -u
bot="$1" mode="$2" first="$3" last="$4" games="$5"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0
seed="$first"
while [ "$seed" -le "$last" ]; do
  "$bot" --mode "$mode" --games "$games" --seed "$seed" 2>"$work/scene.err" | grep '^game ' >"$work/scene" || {
    echo "FAIL: $mode seed $seed: the screen bot failed"; cat "$work/scene.err"; status=1; }
  "$bot" --mode "$mode" --games "$games" --seed "$seed" --rules-only | grep '^game ' >"$work/rules" || {
    echo "FAIL: $mode seed $seed: the rules bot failed"; status=1; }
  if ! diff "$work/scene" "$work/rules" >"$work/diff"; then
    echo "FAIL: $mode seed $seed: the bots disagree"; cat "$work/diff"; status=1
  fi
  if [ "$(wc -l <"$work/scene")" -ne "$games" ] || grep -q ' moves 0 ' "$work/scene"; then
    echo "FAIL: $mode seed $seed: not $games real games"; cat "$work/scene"; status=1
  fi
  seed=$((seed + 1))
done
[ "$status" -eq 0 ] && echo "PASS: $mode seeds $first..$last agree, $games games each"
exit "$status"
