#!/usr/bin/env bash
# The desktop metadata of the game agree with the program and pass Debian's validators:
# the launcher entry (desktop-file-validate), the software-centre metadata (appstreamcli,
# offline) and the manual page (man --warnings), with every option of --help in the page and
# the program's version as the newest release and in the page's header, and the Debian
# changelog (changelog, or changelog.gz when installed) opening with that release on its date.
# Usage: check_metadata.sh TESSARO VERSION FOLDER
#   FOLDER holds <id>.desktop, <id>.metainfo.xml, tessaro.6 (or .6.gz) and changelog, as the source's
#   packaging folder does; an installed /usr/share is checked with check_package.sh.
set -u
bin="$1" version="$2" folder="$3"
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup.sh debug installs it)"; exit 1; }
done

desktop=$(find "$folder" -maxdepth 1 -name '*.desktop' | head -1)
metainfo=$(find "$folder" -maxdepth 1 -name '*.metainfo.xml' | head -1)
page=$(find "$folder" -maxdepth 1 -name 'tessaro.6*' | head -1)
changelog=$(find "$folder" -maxdepth 1 -name 'changelog*' | head -1)
[ -n "$desktop" ] && [ -n "$metainfo" ] && [ -n "$page" ] && [ -n "$changelog" ] ||
  { echo "FAIL: $folder lacks a file"; exit 1; }
id=$(basename "$metainfo" .metainfo.xml)

# Both validators print nothing but their verdict when a file is clean.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate failed"
grep -E '^[EWI]: ' <<<"$out" && fail "appstreamcli reports the lines above"

grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metadata does not launch $(basename "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "the launcher entry's icon is not $id"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metadata is '$newest', the project is $version"
[ "$("$bin" --version)" = "tessaro $version" ] || fail "--version says '$("$bin" --version)'"
# The changelog's first entry is the newest release, dated as the metadata dates it.
released=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f4)
entry=$(zcat -f "$changelog" | head -1)
[ "$entry" = "tessaro ($version) unstable; urgency=medium" ] || fail "the changelog opens with '$entry'"
signed=$(zcat -f "$changelog" | grep -m1 '^ -- ' | sed 's/.*>  //')
[ "$(date -u -d "$signed" +%F 2>/dev/null)" = "$released" ] ||
  fail "the changelog's newest entry is dated '$signed', the metadata's release $released"

# The page renders without a warning, names this version and covers every option.
rendered=$(man --warnings -E ascii -l "$page" 2>"${TMPDIR:-/tmp}/check_metadata.$$")
warnings=$(cat "${TMPDIR:-/tmp}/check_metadata.$$")
rm -f "${TMPDIR:-/tmp}/check_metadata.$$"
[ -z "$warnings" ] || fail "man --warnings: $warnings"
grep -q "Tessaro $version" <<<"$rendered" || fail "the manual page is not of version $version"
for option in $("$bin" --help | grep -oE '(^| )--?[a-z][a-z-]*' | sort -u); do
  grep -qe "$option" <<<"$rendered" || fail "the manual page lacks $option"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
