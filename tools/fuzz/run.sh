#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (build/fuzz) and runs each on a scratch copy of
# its seed corpus (tools/fuzz/corpus/<target>), with its dictionary.
#
#   tools/fuzz/run.sh [--seconds S]              each target for S seconds (default 25; CI)
#   tools/fuzz/run.sh --runs N [--jobs J]        each target for N executions in all, over J
#                                                processes (the long run: --runs 10000000)
#   tools/fuzz/run.sh ... TARGET...              only those targets
#
# A crash, leak or sanitizer report stops with status 1; the input is kept under
# build/fuzz/crashes/<target>/. Copy it to tools/fuzz/regressions/<target>/ (the replay test
# of the sanitizer build then runs it for good) and fix the fault.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=25 runs="" jobs=1 targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(game_document stored_document undo_snapshot localization_table cross_promotion script replay_file)

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
  else
    echo "the fuzz build needs: sudo apt-get install -y clang libclang-rt-14-dev" >&2
    exit 1
  fi
fi
if [ ! -f build/fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARO_FUZZ=ON \
    -DTESSARO_TESTS=OFF -DTESSARO_BENCH=OFF >/dev/null
fi
cmake --build build/fuzz -j "${JOBS:-6}" --target $(printf 'fuzz-%s ' "${targets[@]}") >/dev/null

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# A small quarantine keeps memory flat over millions of inputs; use-after-free is still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
root="$PWD"
status=0
for target in "${targets[@]}"; do
  corpus="$root/build/fuzz/corpus/$target" crashes="$root/build/fuzz/crashes/$target" logs="$root/build/fuzz/logs/$target"
  mkdir -p "$corpus" "$crashes" "$logs"
  rm -f "$logs"/*.log
  limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit=(-runs=$(((runs + jobs - 1) / jobs)))
  command=("$root/build/fuzz/tools/fuzz/fuzz-$target" "${limit[@]}" -dict="$root/tools/fuzz/$target.dict"
    -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$root/tools/fuzz/corpus/$target")
  started=$(date +%s)
  if [ "$jobs" -gt 1 ]; then
    # Each job logs to fuzz-N.log in the folder it starts in.
    (cd "$logs" && "${command[@]}" -jobs="$jobs" -workers="$jobs" >/dev/null 2>&1) || status=1
    cat "$logs"/fuzz-*.log >"$logs/last.log"
  else
    "${command[@]}" >"$logs/last.log" 2>&1 || status=1
  fi
  executed=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$logs/last.log" | awk '{ s += $2 } END { print s + 0 }')
  echo "fuzz $target: $executed executions in $(($(date +%s) - started)) s, corpus $(ls "$corpus" | wc -l) inputs"
  if grep -q 'ERROR: \|SUMMARY: \|runtime error' "$logs/last.log"; then
    status=1
    grep -m3 'ERROR: \|SUMMARY: \|runtime error' "$logs/last.log"
    echo "the failing input is in $crashes/; see $logs/last.log"
  fi
done
exit "$status"
