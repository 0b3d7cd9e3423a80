#!/usr/bin/env bash
# Installs the Debian package as a player would and checks the installed game: lintian
# (pedantic: no error or warning), files only under /usr, the validators on the installed
# metadata, `tessaro --version`, a few headless frames started as the launcher entry starts
# it, `man tessaro`; then removes it and checks that nothing of it is left. As root this is a
# real install with apt-get (CI); otherwise the package is unpacked into a scratch folder with
# dpkg -x and run from there.
# Usage: tools/check_package.sh DEB [SCREENSHOT.png]   (keeps the headless frame there)
set -euo pipefail
deb=$(realpath "${1:?package file}")
keep_shot="${2:-}"
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

root=$([ "$(id -u)" -eq 0 ] && echo yes || echo no)
if [ "$root" = yes ]; then
  need=()
  for p in desktop-file-utils appstream man-db lintian; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -o DPkg::Lock::Timeout=300 -y -qq --no-install-recommends "${need[@]}" >/dev/null
  fi
fi

# Debian's own judgement of the package. Its informational tags are shown, not failed on.
if command -v lintian >/dev/null; then
  if lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
    # (As root, which CI is, lintian remarks on it every time.)
    grep -v 'running with root privileges' "$work/lintian" | sed 's/^/lintian: /' || true
    echo "lintian (pedantic): no error or warning"
  else
    fail "lintian: $(cat "$work/lintian")"
  fi
else
  echo "lintian is not installed (apt-get install lintian): skipped"
fi

version=$(dpkg-deb -f "$deb" Version)
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -vE '^\./(usr/.*)?$' || true)
[ -z "$outside" ] && echo "every file is under /usr" || fail "files outside /usr: $outside"

if [ "$root" = yes ]; then
  find /usr | sort >"$work/before"
  DEBIAN_FRONTEND=noninteractive apt-get install -o DPkg::Lock::Timeout=300 -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
  prefix=/usr
  # A desktop session's PATH holds /usr/games, where Debian puts games; root's does not.
  export PATH="$PATH:/usr/local/games:/usr/games"
  dpkg -L tessaro | sort >"$work/owned"
  echo "installed with apt-get: $(dpkg-query -W -f='${Package} ${Version} ${Status}' tessaro)"
else
  dpkg -x "$deb" "$work/root"
  prefix="$work/root/usr"
  echo "not root: unpacked into a scratch folder instead of installing"
fi

# The installed metadata, as the validators and the packaging test see them.
id=$(basename "$(find "$prefix/share/metainfo" -name '*.metainfo.xml' | head -1)" .metainfo.xml)
mkdir "$work/meta"
ln -s "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml" \
  "$prefix/share/man/man6/tessaro.6.gz" "$work/meta/"
ln -s "$prefix/share/doc/tessaro/changelog.gz" "$work/meta/"
tools/check_metadata.sh "$prefix/games/tessaro" "$version" "$work/meta" || fail "the installed metadata"
[ -f "$prefix/share/doc/tessaro/copyright" ] || fail "no share/doc/tessaro/copyright"
for size in 48 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size}px icon named $id"
done

echo "installed --version: $("$prefix/games/tessaro" --version)"
# The launcher entry's command, from the PATH when installed, a few frames without a window.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
command=$([ "$root" = yes ] && echo "$exec_line" || echo "$prefix/games/$exec_line")
$command --headless --frames 30 --data-dir "$work/data" --screenshot "$work/shot.png" 2>"$work/err" ||
  fail "the installed game failed: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the installed game logged: $(cat "$work/err")"
[ "$(od -An -tx1 -N8 "$work/shot.png" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "no screenshot from the installed game"
[ -n "$keep_shot" ] && [ -f "$work/shot.png" ] && cp "$work/shot.png" "$keep_shot"

if [ "$root" = yes ]; then
  if grep -qs 'path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    fail "dpkg leaves manual pages out on this machine (path-exclude in /etc/dpkg/dpkg.cfg.d)"
  fi
  [ "$(man -w tessaro 2>&1)" = /usr/share/man/man6/tessaro.6.gz ] || fail "man -w tessaro: $(man -w tessaro 2>&1)"
  man_warnings=$(MANPAGER=cat man --warnings tessaro 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "man tessaro: $man_warnings"

  DEBIAN_FRONTEND=noninteractive apt-get remove -o DPkg::Lock::Timeout=300 -y -qq tessaro >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
  dpkg-query -W -f='${Status}' tessaro 2>/dev/null | grep -q "install ok installed" && fail "still installed"
  # Nothing the package owned is left, and nothing new of ours under /usr that no package
  # owns (the shared folders it used, /usr/share/icons and the like, belong to others and
  # stay; other installs on the machine meanwhile are no concern of ours).
  while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && fail "left after removal: $path"
  done <"$work/owned"
  find /usr | sort >"$work/after"
  comm -13 "$work/before" "$work/after" | { grep -i -e tessaro -e "$id" || true; } | while read -r path; do
    dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
  done >"$work/left"
  [ -s "$work/left" ] && fail "left under /usr after removal: $(cat "$work/left")"
  [ -e /usr/share/tessaro ] && fail "/usr/share/tessaro is still there"
  echo "removed with apt-get remove"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
