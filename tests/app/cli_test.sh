#!/usr/bin/env bash
# The tessaro binary end to end: headless frames with a screenshot, scripts good and bad,
# the settings listing. Usage: cli_test.sh PATH_TO_TESSARO
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # description, expected status, command...
  local what="$1" want="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: exit $got, wanted $want"; cat "$work/err"; failures=$((failures + 1))
  fi
}

check "three headless frames" 0 "$bin" --headless --frames 3 --screenshot "$work/out.png" --data-dir "$work/d"
head -c 8 "$work/out.png" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "FAIL: no PNG written"; failures=$((failures + 1)); }

# The ways out with start-up work still going: no frame at all, and a SIGTERM mid-run.
check "no frames" 0 "$bin" --headless --frames 0 --data-dir "$work/z"
"$bin" --headless --frames 1000000 --data-dir "$work/t" >"$work/out" 2>"$work/err" &
# The store is opened after the handler is in place: from then on a SIGTERM is the normal way out.
until [ -e "$work/t/playerprefs.db" ] || ! kill -0 $! 2>/dev/null; do sleep 0.05; done
kill -TERM $!
wait $!
got=$?
[ "$got" -eq 0 ] || { echo "FAIL: a SIGTERM: exit $got, wanted 0"; cat "$work/err"; failures=$((failures + 1)); }

printf 'wait 0.2\n# fine so far\ntap 540 960\nfly away\n' >"$work/bad.txt"
check "a bad script line" 2 "$bin" --script "$work/bad.txt" --data-dir "$work/d"
grep -q "script line 4: unknown command 'fly'" "$work/err" || { echo "FAIL: message: $(cat "$work/err")"; failures=$((failures + 1)); }

printf 'tap-object Canvas/NoSuchThing\n' >"$work/missing.txt"
check "a script naming a missing object" 2 "$bin" --script "$work/missing.txt" --data-dir "$work/d"
grep -q "script line 1: no object at 'Canvas/NoSuchThing'" "$work/err" || { echo "FAIL: message: $(cat "$work/err")"; failures=$((failures + 1)); }

printf 'wait 0.1\nwait 1e30\n' >"$work/huge.txt"
check "a wait too long to run" 2 "$bin" --script "$work/huge.txt" --data-dir "$work/d"
grep -q "script line 2: argument 1 of 'wait' is out of range" "$work/err" || { echo "FAIL: message: $(cat "$work/err")"; failures=$((failures + 1)); }
printf 'wait 0.1\n\033]0;owned\007\033[2J\n' >"$work/escape.txt"
check "a script line with terminal escapes" 2 "$bin" --script "$work/escape.txt" --data-dir "$work/d"
if grep -q "$(printf '\033')" "$work/err" || ! grep -qF "script line 2: unknown command '\x1b]0;owned\x07\x1b[2J'" "$work/err"; then
  echo "FAIL: the escapes were not written escaped: $(od -c "$work/err" | head -5)"; failures=$((failures + 1))
fi

printf 'wait 1\nplace 0 4 4\nwait 0.5\ndump %s\nscreenshot %s\nfocus lost\nquit\n' "$work/tree.json" "$work/shot.png" >"$work/ok.txt"
check "a good script" 0 "$bin" --script "$work/ok.txt" --data-dir "$work/d" --mode hex
grep -q '"name":"Canvas"' "$work/tree.json" || { echo "FAIL: the dump lacks the canvas"; failures=$((failures + 1)); }
[ -s "$work/shot.png" ] || { echo "FAIL: the script's screenshot is missing"; failures=$((failures + 1)); }

# The game opens on the main screen; --mode opens a game of that mode over it.
printf 'wait 0.1\ndump %s\n' "$work/start.json" >"$work/start.txt"
check "a launch without a mode" 0 "$bin" --script "$work/start.txt" --data-dir "$work/m"
grep -q '"name":"GamePlay-Content","active":false' "$work/start.json" || { echo "FAIL: a game opened at launch"; failures=$((failures + 1)); }
grep -q '"name":"MainScreen-Content","active":true' "$work/start.json" || { echo "FAIL: no main screen at launch"; failures=$((failures + 1)); }
check "a launch with --mode timer" 0 "$bin" --script "$work/start.txt" --data-dir "$work/m" --mode timer
grep -q '"name":"GamePlay-Content","active":true' "$work/start.json" || { echo "FAIL: --mode opened no game"; failures=$((failures + 1)); }
grep -q '"name":"TimerBar","active":true' "$work/start.json" || { echo "FAIL: the game is not a timer game"; failures=$((failures + 1)); }

check "print-prefs" 0 "$bin" --print-prefs --data-dir "$work/d"
# Every entry stays on one line, even the stored game's multi-line document.
if grep -qvP '^[^\t]+\t(int|float|string)\t' "$work/out"; then
  echo "FAIL: print-prefs wrote a line that is no entry:"; grep -vP '^[^\t]+\t(int|float|string)\t' "$work/out" | head -3
  failures=$((failures + 1))
fi
check "an unknown option" 2 "$bin" --frobnicate
# Values the game does not know, and inputs that are no script: exit 2 at once, with one
# readable line that never echoes a control byte or a whole megabyte.
no_escape() {  # what
  if grep -q "$(printf '\033')" "$work/err"; then echo "FAIL: $1: a raw escape was written"; failures=$((failures + 1)); fi
}
check "an unknown mode" 2 "$bin" --headless --frames 1 --mode nonsense --data-dir "$work/v"
grep -q "\-\-mode takes hex, bomb, timer or daily, got 'nonsense'" "$work/err" || { echo "FAIL: mode message: $(cat "$work/err")"; failures=$((failures + 1)); }
check "an unknown language" 2 "$bin" --headless --frames 1 --lang Klingon --data-dir "$work/v"
grep -q "got 'Klingon'; the languages are English" "$work/err" || { echo "FAIL: language message: $(cat "$work/err")"; failures=$((failures + 1)); }
check "a language with an escape" 2 "$bin" --headless --frames 1 --lang "$(printf 'En\033[2Jglish')" --data-dir "$work/v"
no_escape "--lang"
grep -qF "got 'En\x1b[2Jglish'" "$work/err" || { echo "FAIL: escaped language: $(cat "$work/err")"; failures=$((failures + 1)); }
[ ! -e "$work/v" ] || { echo "FAIL: a bad command line touched the data folder"; failures=$((failures + 1)); }
check "a folder as the script" 2 "$bin" --script "$work" --data-dir "$work/v"
grep -q "not a regular file" "$work/err" || { echo "FAIL: folder script message: $(cat "$work/err")"; failures=$((failures + 1)); }
check "a device as the script" 2 "$bin" --script /dev/zero --data-dir "$work/v"
head -c 10485760 /dev/zero | tr '\0' 'x' >"$work/long.txt"
check "a 10 MB bad line" 2 "$bin" --script "$work/long.txt" --data-dir "$work/v"
[ "$(wc -c <"$work/err")" -lt 1000 ] || { echo "FAIL: the long line was echoed whole"; failures=$((failures + 1)); }
grep -q "[.][.][.] (104857[0-9][0-9] bytes in all)" "$work/err" || { echo "FAIL: long line message: $(head -c 300 "$work/err")"; failures=$((failures + 1)); }
check "help" 0 "$bin" --help
grep -q "Usage: tessaro" "$work/out" || { echo "FAIL: --help prints no usage"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
