#!/usr/bin/env bash
# The game under faults of its surroundings: a read-only data folder, a full disk, no fonts,
# a missing asset. In each the game starts, resumes the game it had, plays, logs each reason
# once, and loses nothing that was stored.
# Usage: faults_test.sh PATH_TO_TESSARO BUILD_DIR
set -u
bin="$1"
build="$2"
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "skipped: $*"; }

# The board cells (sprite and tint) and the score label of a scene dump, one a line.
board_of() {
  grep -o '"name":"Hex_[0-9]_[0-9]"[^{]*{"type":"Image","sprite":"[^"]*","color":\[[^]]*\]' "$1" |
    sed 's/"active".*"sprite"/"sprite"/' | sort
  sed 's/.*"name":"GamePlay-Content"//' "$1" | grep -o '"name":"txtScore"[^{]*{"type":"Text","text":"[^"]*"' |
    sed 's/"active".*"text"/"text"/' | head -1
}
# Fails when a log line comes more than once: a fault is reported once, not every frame.
logged_once() {  # case, stderr file
  local repeated
  repeated=$(grep '^\[' "$2" | sort | uniq -d)
  [ -z "$repeated" ] || fail "$1: logged more than once: $repeated"
}

# What the player had: a game in play, saved on leaving, and its board as the game showed it.
mkdir -p "$work/out" && chmod 777 "$work/out"
printf 'wait 1\nplace 0 4 4\nplace 1 2 3\nplace 2 6 2\nwait 2\ndump %s\nfocus lost\nquit\n' "$work/had.json" >"$work/setup.txt"
"$bin" --mode hex --seed 3 --script "$work/setup.txt" --data-dir "$work/had" >/dev/null 2>"$work/setup.err" ||
  { cat "$work/setup.err"; fail "the set-up run"; exit 1; }
"$bin" --print-prefs --data-dir "$work/had" >"$work/had.prefs"
board_of "$work/had.json" >"$work/had.board"
grep -q '^TessaroGameData' "$work/had.prefs" || { fail "the set-up stored no game"; exit 1; }

# Resumes, shows the board, plays two pieces, leaves. Usage: play CASE DATA_DIR [runner...]
play() {
  local name="$1" dir="$2"
  shift 2
  printf 'wait 1\ndump %s\nplace 0 5 1\nplace 1 1 5\nwait 1\nfocus lost\nquit\n' "$work/out/$name.json" >"$work/out/$name.txt"
  "$@" "$bin" --script "$work/out/$name.txt" --data-dir "$dir" >/dev/null 2>"$work/$name.err"
  local status=$?
  [ "$status" -eq 0 ] || { fail "$name: exit status $status"; cat "$work/$name.err"; }
  board_of "$work/out/$name.json" >"$work/$name.board"
  diff -q "$work/had.board" "$work/$name.board" >/dev/null || fail "$name: the stored game did not come back"
  logged_once "$name" "$work/$name.err"
}
# The store as it was before the case, once the fault is gone.
kept() {  # case, data dir
  "$bin" --print-prefs --data-dir "$2" >"$work/$1.prefs" 2>/dev/null
  diff -q "$work/had.prefs" "$work/$1.prefs" >/dev/null || fail "$1: the stored settings changed or were lost"
}

# A read-only data folder (as root, the game runs as nobody, for whom it is read-only).
cp -a "$work/had" "$work/readonly"
chmod -R a-w "$work/readonly"
as=()
if [ "$(id -u)" -eq 0 ]; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as[@]}" true 2>/dev/null || as=(skip)
fi
if [ "${as[0]:-}" = skip ]; then
  skip "read-only folder: cannot drop root here"
else
  play readonly "$work/readonly" "${as[@]}"
  grep -q "read-only" "$work/readonly.err" || fail "readonly: the reason was not logged"
  chmod -R u+w "$work/readonly"
  kept readonly "$work/readonly"
fi

# A full disk: the data folder on a small tmpfs with every free byte taken.
mkdir -p "$work/full"
if mount -t tmpfs -o size=1m tmpfs "$work/full" 2>/dev/null; then
  mounted="$work/full"
  cp -a "$work/had/." "$work/full/"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null
  play full "$work/full"
  grep -qi "could not be saved\|disk\|full" "$work/full.err" || fail "full: the reason was not logged"
  rm -f "$work/full/filler"
  kept full "$work/full"
  umount "$work/full" && mounted=""
else
  skip "full disk: mounting a tmpfs is not permitted here"
fi

# No fonts at all: fontconfig configured with none.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
cp -a "$work/had" "$work/nofont"
FONTCONFIG_FILE="$work/no-fonts.conf" play nofont "$work/nofont" env FONTCONFIG_FILE="$work/no-fonts.conf"
grep -qi "font" "$work/nofont.err" || fail "nofont: the missing font was not logged"

# A missing asset: an installed copy of the game lacking its cross-promotion list.
prefix="$work/prefix"
if cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1; then
  rm -f "$prefix/share/tessaro/assets/cross_promotion/app_list.tsv"
  bin_saved="$bin"
  bin="$prefix/bin/tessaro"
  cp -a "$work/had" "$work/noasset"
  play noasset "$work/noasset"
  bin="$bin_saved"
  grep -q "cross-promotion list" "$work/noasset.err" || fail "noasset: the missing list was not logged"

  # No asset at all: the English texts built into the binary, never a raw key.
  find "$prefix/share/tessaro/assets" -mindepth 1 -delete
  bin="$prefix/bin/tessaro"
  cp -a "$work/had" "$work/noassets"
  play noassets "$work/noassets"
  bin="$bin_saved"
  grep -q "built-in English texts stand in" "$work/noassets.err" || fail "noassets: the missing tables were not logged"
  # Labels of screens not shown yet hold their key until they start, with the tables too.
  keys_of() { grep -o '"text":"[^"]*"' "$1" | grep -E '"text":"(Txt|Btn|Tips)[A-Za-z]*"' | sort -u; }
  raw=$(comm -23 <(keys_of "$work/out/noassets.json") <(keys_of "$work/had.json"))
  [ -z "$raw" ] || fail "noassets: raw keys on screen: $raw"
  grep -q '"text":"Best: [0-9]*"' "$work/out/noassets.json" || fail "noassets: no English best line"
else
  fail "cannot install a copy for the missing asset"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
