#!/usr/bin/env bash
# The long reliability runs, far beyond what CI does, on an optimised sanitizer build
# (preset "soak": ASan + UBSan at -O2) and the clang fuzz build:
#
#   tools/long_runs.sh [fuzz] [crash] [soak] [exits] [agree] [replays]   (all six when none is named)
#
#   fuzz   every libFuzzer harness for FUZZ_RUNS executions (10 million) over FUZZ_JOBS processes
#   crash  CRASH_KILLS (1000) SIGKILLs of the store writer and the game, each followed by checks
#   soak   SOAK_GAMES (10,000) whole games across the three modes, in SOAK_SHARDS processes of
#          their own (seed 1, 2, ...; each judges its own memory), relaunching every 5th game
#   exits  EXIT_RUNS (2000) launches of `tessaro --headless --frames 0`, EXIT_JOBS (8) at a time,
#          each of which must exit 0 within a minute; the game from build/$EXIT_BUILD (release,
#          or soak for ASan's eye on the way out)
#   agree  the bot through the screen and the bot on the rules alone print the same games for
#          AGREE_SEEDS (500) seeds x 3 games in each of hex, bomb and timer (release build),
#          AGREE_JOBS (8) ranges of seeds at a time
#   replays  the bot's games of REPLAY_SEEDS (200) seeds in each mode, each replay through its
#          file played back on the rules, must reach the game's score, lines and moves
#
# Each part logs to build/long-runs/<part>*.log (or to $LONG_RUNS_LOGS) and prints its
# summary; the status is 1 when any part found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(fuzz crash soak exits agree replays)
logs="${LONG_RUNS_LOGS:-$PWD/build/long-runs}"
mkdir -p "$logs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

build_soak() {
  [ -f build/soak/build.ninja ] || cmake --preset soak >/dev/null
  cmake --build build/soak -j "${JOBS:-6}" --target tessaro tessaro-store-writer tessaro-crash-check tessaro-soak >/dev/null
}

for part in "${parts[@]}"; do
  started=$(date +%s)
  case "$part" in
    fuzz)
      tools/fuzz/run.sh --runs "${FUZZ_RUNS:-10000000}" --jobs "${FUZZ_JOBS:-6}" 2>&1 | tee "$logs/fuzz.log" || status=1
      ;;
    crash)
      build_soak
      build/soak/tests/reliability/tessaro-crash-check --kills "${CRASH_KILLS:-1000}" --seed "${CRASH_SEED:-1}" \
        --writer build/soak/tests/reliability/tessaro-store-writer --game build/soak/src/app/tessaro \
        >"$logs/crash.log" 2>&1 || status=1
      tail -n 3 "$logs/crash.log"
      ;;
    soak)
      build_soak
      games="${SOAK_GAMES:-10000}" shards="${SOAK_SHARDS:-5}"
      pids=()
      for shard in $(seq 1 "$shards"); do
        count=$(((games + shards - shard) / shards))
        dir=$(mktemp -d)
        build/soak/tests/reliability/tessaro-soak --games "$count" --seed "$shard" --relaunch-every 5 --data-dir "$dir" \
          >"$logs/soak-$shard.log" 2>&1 &
        pids+=($!)
      done
      for shard in $(seq 1 "$shards"); do
        wait "${pids[$((shard - 1))]}" || { status=1; echo "soak shard $shard failed: see $logs/soak-$shard.log"; }
        echo "soak shard $shard (seed $shard): $(grep -h '^games ' "$logs/soak-$shard.log" | tail -n 1)"
        grep -h '^live heap' "$logs/soak-$shard.log" | tail -n 1 | sed 's/^/  /'
      done
      if grep -l 'ERROR: AddressSanitizer\|runtime error\|LeakSanitizer' "$logs"/soak-*.log; then
        status=1
        echo "sanitizer reports in the soak logs above"
      fi
      ;;
    exits)
      build="${EXIT_BUILD:-release}"
      [ -f "build/$build/build.ninja" ] || cmake --preset "$build" >/dev/null
      cmake --build "build/$build" -j "${JOBS:-6}" --target tessaro >/dev/null
      runs="${EXIT_RUNS:-2000}" jobs="${EXIT_JOBS:-8}"
      dir=$(mktemp -d)
      # Each launch in a data folder of its own; one "run status" line each. A launch that
      # has not ended after a minute hangs on its way out: killed, it counts as failed (137).
      seq 1 "$runs" | xargs -P "$jobs" -I{} sh -c \
        'timeout -s KILL 60 "$1" --headless --frames 0 --data-dir "$2/{}" >"$2/{}.log" 2>&1; echo "{} $?" >>"$2/status"' \
        _ "$PWD/build/$build/src/app/tessaro" "$dir"
      failed=$(awk '$2 != 0' "$dir/status" | wc -l)
      launched=$(wc -l <"$dir/status")
      reports=$(grep -l 'ERROR: AddressSanitizer\|runtime error' "$dir"/*.log || true)
      verdict=ok
      [ "$failed" -eq 0 ] && [ "$launched" -eq "$runs" ] && [ -z "$reports" ] || verdict=FAILED
      echo "exits: $failed of $launched launches of --frames 0 failed, $jobs at a time ($build build): $verdict" |
        tee "$logs/exits.log"
      if [ "$failed" -ne 0 ]; then
        awk '$2 != 0 { print "run " $1 " exited " $2 }' "$dir/status" | sort -n | tee -a "$logs/exits.log" | head -n 5
        for run in $(awk '$2 != 0 { print $1 }' "$dir/status" | head -n 3); do tail -n 20 "$dir/$run.log" >>"$logs/exits.log"; done
      fi
      if [ -n "$reports" ]; then
        echo "sanitizer reports in: $reports" | tee -a "$logs/exits.log"
      fi
      [ "$verdict" = ok ] || status=1
      rm -rf "$dir"
      ;;
    agree)
      [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
      cmake --build build/release -j "${JOBS:-6}" --target tessaro-bot >/dev/null
      seeds="${AGREE_SEEDS:-500}" jobs="${AGREE_JOBS:-8}"
      chunk=$(((seeds + jobs - 1) / jobs))
      : >"$logs/agree.log"
      for mode in hex bomb timer; do
        seq 1 "$chunk" "$seeds" | xargs -P "$jobs" -I{} sh -c \
          'last=$(($1 + $2 - 1)); [ "$last" -gt "$3" ] && last=$3; tools/bot/bots_agree_test.sh "$4" "$5" "$1" "$last" 3' \
          _ {} "$chunk" "$seeds" "$PWD/build/release/tools/bot/tessaro-bot" "$mode" >>"$logs/agree.log" 2>&1 || status=1
      done
      grep -c '^PASS' "$logs/agree.log" | sed 's/^/agree: ranges passed: /'
      grep '^FAIL' "$logs/agree.log" | head -n 5 || true
      ;;
    replays)
      [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
      cmake --build build/release -j "${JOBS:-6}" --target tessaro-bot >/dev/null
      for mode in hex bomb timer; do
        build/release/tools/bot/tessaro-bot --mode "$mode" --games "${REPLAY_SEEDS:-200}" --seed 1 --rules-only \
          --check-replays >"$logs/replays-$mode.log" 2>&1 || { status=1; tail -n 2 "$logs/replays-$mode.log"; }
        echo "replays $mode: $(grep -c ' replay ok$' "$logs/replays-$mode.log") games checked out"
      done
      ;;
    *)
      echo "unknown part: $part (fuzz, crash, soak, exits, agree or replays)" >&2
      exit 2
      ;;
  esac
  echo "$part: $(($(date +%s) - started)) s"
done
exit "$status"
