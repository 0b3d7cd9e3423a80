#!/usr/bin/env bash
# The daily game from the command line: a script plays it with --date, the same date deals
# the same tray on every run (whatever the seed), another date another; a bad date is refused.
# Usage: daily_cli_test.sh PATH_TO_TESSARO
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
printf 'wait 1\ndump %s/scene.json\n' "$work" >"$work/deal.script"

# The names of the three pieces in the tray slots after the daily game of DATE opens.
tray() {  # date, seed
  rm -rf "$work/data"
  "$bin" --headless --date "$1" --seed "$2" --mode daily --data-dir "$work/data" --script "$work/deal.script" \
    >/dev/null 2>"$work/err" || { echo "FAIL: the daily of $1 did not run"; cat "$work/err"; return 1; }
  sed 's/.*"name":"objcontainer1"//' "$work/scene.json" | grep -o '"name":"Piece-[^"]*","active":true' | head -n 3 |
    tr '\n' ' '
}

first=$(tray 2027-01-05 1) || failures=$((failures + 1))
again=$(tray 2027-01-05 77) || failures=$((failures + 1))
other=$(tray 2027-01-06 1) || failures=$((failures + 1))
[ "$(echo "$first" | wc -w)" -eq 3 ] || { echo "FAIL: no full tray in the dump: '$first'"; failures=$((failures + 1)); }
[ "$first" = "$again" ] || { echo "FAIL: one date dealt two trays: '$first' and '$again'"; failures=$((failures + 1)); }
[ "$first" != "$other" ] || { echo "FAIL: two dates dealt one tray: '$first'"; failures=$((failures + 1)); }

"$bin" --headless --frames 1 --date 2027-02-30 --data-dir "$work/bad" >/dev/null 2>"$work/err"
got=$?
[ "$got" -eq 2 ] || { echo "FAIL: a bad --date: exit $got, wanted 2"; failures=$((failures + 1)); }
grep -q "calendar date YYYY-MM-DD" "$work/err" || { echo "FAIL: a bad --date says nothing"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "daily command line: all checks passed"
exit $((failures > 0))
