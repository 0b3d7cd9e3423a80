#!/usr/bin/env bash
# Prints why each skipped test of a ctest run was skipped, from its JUnit report
# (`ctest --output-junit FILE`): a test's own reason, as GTEST_SKIP() or a script's
# "SKIPPED: ..." line gives it. ctest alone says only "Skipped".
# Usage: tools/skip_reasons.sh JUNIT.xml
set -euo pipefail
[ -f "${1:?JUnit report}" ] || exit 0
awk '
  /<testcase / { name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
                 skipped = ($0 ~ /status="notrun"/); reason = ""; after = 0; next }
  !skipped { next }
  after { reason = $0; after = 0 }
  /: Skipped$/ { after = 1 }
  /^SKIPPED: / { reason = substr($0, 10) }
  /<\/testcase>/ { if (skipped) print "  skipped " name ": " (reason == "" ? "(no reason given)" : reason); skipped = 0 }
' "$1" | sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g'
