#!/usr/bin/env bash
# The desktop install end to end: `cmake --install` into a temporary prefix (and a staged
# DESTDIR) puts the binary, the assets, the launcher entry, the icons, the software-centre
# metadata and the manual page in the usual places (named after the game's id),
# and the installed binary runs from there: three headless frames and a screenshot.
# Usage: install_test.sh BUILD_DIR
set -u
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

png_size() {  # prints "WIDTHxHEIGHT" of a PNG, or nothing when it is not one
  local bytes
  [ "$(od -An -tx1 -N8 "$1" 2>/dev/null | tr -d ' \n')" = "89504e470d0a1a0a" ] || return
  bytes=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(( (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3] ))x$(( (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7] ))"
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }

[ -x "$prefix/bin/tessaro" ] || fail "no executable bin/tessaro"
[ -f "$prefix/share/tessaro/assets/localization/English/strings.xml" ] || fail "the assets are not in share/tessaro/assets"
id=org.tessaro.game
desktop="$prefix/share/applications/$id.desktop"
if [ -f "$desktop" ]; then
  grep -qx 'Exec=tessaro' "$desktop" || fail "the launcher does not start tessaro"
  grep -qx "Icon=$id" "$desktop" || fail "the launcher names no icon"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher"
  fi
else
  fail "no share/applications/$id.desktop"
fi
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "icon $icon is not a ${size}x${size} PNG"
done
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no share/metainfo/$id.metainfo.xml"
[ -f "$prefix/share/man/man6/tessaro.6.gz" ] || fail "no manual page in share/man/man6"
for doc in copyright changelog.gz; do
  [ -s "$prefix/share/doc/tessaro/$doc" ] || fail "no share/doc/tessaro/$doc"
done

# The installed game, started from its own folder with a fresh data folder.
(cd "$work" && "$prefix/bin/tessaro" --headless --frames 3 --screenshot "$work/shot.png" --data-dir "$work/data" \
  --verbose >"$work/out" 2>"$work/err") || { cat "$work/err"; fail "the installed binary failed"; }
[ "$(png_size "$work/shot.png")" = "540x960" ] || fail "the installed binary wrote no 540x960 screenshot"
if grep -q '^\[error\]' "$work/err"; then grep '^\[error\]' "$work/err"; fail "the installed binary logged errors"; fi
# The shipped data the game reads comes from the install, not from the build tree.
grep -q "shipped data from $prefix/share/tessaro/assets" "$work/err" ||
  fail "the installed game reads its data elsewhere: $(grep 'shipped data from' "$work/err")"
"$prefix/bin/tessaro" --version | grep -q '^tessaro [0-9]' || fail "--version"

# A staged install for packagers: the same tree under DESTDIR, the game in /usr/games as
# Debian's policy wants it (any other prefix keeps bin, as above).
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/stage.log" 2>&1 || fail "staged install"
[ -x "$work/stage/usr/games/tessaro" ] && [ -f "$work/stage/usr/share/applications/$id.desktop" ] ||
  fail "the staged install lacks the binary in usr/games or the launcher"
[ -e "$work/stage/usr/bin/tessaro" ] && fail "the staged install also put the game in usr/bin"
(cd "$work" && "$work/stage/usr/games/tessaro" --headless --frames 1 --data-dir "$work/staged-data" 2>"$work/err") ||
  fail "the staged game failed: $(cat "$work/err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
