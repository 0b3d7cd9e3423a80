#!/usr/bin/env bash
# The package on a fresh minimal Debian 12, as a packager would first try it: debootstrap
# makes a minbase bookworm in a folder of the build tree, apt-get installs the package there
# with every dependency it names, the game runs headless (version, 30 frames and a
# screenshot, no line logged) and without a display (one line, exit 1), and apt-get removes
# it, leaving nothing of it behind. Needs root and the Debian archive; CI does not run it.
# Usage: tools/chroot_check.sh DEB [FOLDER]   (FOLDER: build/chroot; kept for the next run)
#   DEBIAN_MIRROR picks the archive (http://deb.debian.org/debian).
set -euo pipefail
deb=$(realpath "${1:?package file}")
cd "$(dirname "$0")/.."
root=$(realpath -m "${2:-build/chroot}")
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "chroot_check.sh needs root (debootstrap, chroot)" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -o DPkg::Lock::Timeout=300 -y -qq --no-install-recommends debootstrap >/dev/null
fi

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/root LANG=C.UTF-8 "$@"; }

if [ ! -f "$root/.tessaro-debootstrap-done" ]; then
  rm -rf "$root"
  echo "debootstrap --variant=minbase bookworm $root $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; exit 1; }
  touch "$root/.tessaro-debootstrap-done"
fi
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
echo "a minimal Debian $(cat "$root/etc/debian_version"): $(in_root dpkg-query -W -f='.\n' | wc -l) packages"

cp "$deb" "$root/tmp/tessaro.deb"
in_root apt-get update -qq
before=$(in_root dpkg-query -W -f='${Package}\n' | sort)
if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/tessaro.deb \
  >"$root/tmp/install.log" 2>&1; then
  cat "$root/tmp/install.log"
  exit 1
fi
added=$(comm -13 <(echo "$before") <(in_root dpkg-query -W -f='${Package}\n' | sort) | wc -l)
echo "installed with apt-get: $(in_root dpkg-query -W -f='${Package} ${Version} ${Status}' tessaro), with $added packages"

echo "tessaro --version: $(in_root tessaro --version)"
rm -rf "$root/tmp/data" "$root/tmp/shot.png"
if in_root SDL_AUDIODRIVER=dummy tessaro --headless --frames 30 --data-dir /tmp/data --screenshot /tmp/shot.png \
  2>"$root/tmp/err"; then
  [ -s "$root/tmp/err" ] && fail "the game logged: $(cat "$root/tmp/err")"
  [ "$(od -An -tx1 -N8 "$root/tmp/shot.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no screenshot"
  echo "tessaro --headless --frames 30 --screenshot: a $(stat -c %s "$root/tmp/shot.png")-byte PNG, nothing logged"
else
  fail "the headless run failed: $(cat "$root/tmp/err")"
fi
status=0
in_root SDL_AUDIODRIVER=dummy timeout 60 tessaro --data-dir /tmp/data 2>"$root/tmp/err" || status=$?
echo "tessaro without a display: exit $status, $(cat "$root/tmp/err")"
[ "$status" -eq 1 ] || fail "without a display the game exited $status, wanted 1"

if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tessaro >"$root/tmp/remove.log" 2>&1; then
  cat "$root/tmp/remove.log"
  exit 1
fi
left=$(find "$root/usr" "$root/etc" -iname '*tessaro*' | sed "s|^$root||")
[ -z "$left" ] || fail "left after removal: $left"
echo "removed with apt-get remove: nothing of it left under /usr or /etc"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
