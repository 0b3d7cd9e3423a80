#!/usr/bin/env bash
# The style and lint gate: clang-format must change nothing and clang-tidy's checks
# (.clang-tidy) must pass on every C++ file of the tree.
# Usage: tools/lint.sh BUILD_DIR   (a configured build folder, for compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?usage: tools/lint.sh BUILD_DIR}"

if ! command -v clang-format >/dev/null || ! command -v run-clang-tidy >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "lint needs clang-format and clang-tidy: sudo apt-get install -y clang-format clang-tidy" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format clang-tidy
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "lint: clang-format on ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

echo "lint: clang-tidy on the sources of $build"
log="$build/clang-tidy.log"
# GCC's own warning flags mean nothing to clang: ignore them rather than report them.
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/(src|tests|tools|bench|packaging)/" >"$log" 2>&1; then
  grep -E "(warning|error): " "$log" | sort -u >&2 || tail -40 "$log" >&2
  echo "lint: clang-tidy found problems (full log: $log)" >&2
  exit 1
fi
echo "lint: clean"
