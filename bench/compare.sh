#!/usr/bin/env bash
# Measures the game against two baselines side by side, in one run, with public tools:
#   - start: time from launch to the first presented frame, as each program reports it when
#     given its launch time in TESSARO_LAUNCH_NS (median of RUNS runs after WARMUP);
#   - run to exit: the same start with one frame and the normal way out (--frames 1, which
#     includes the game's saving on leaving; hyperfine, mean of RUNS runs after WARMUP);
#   - CPU: user + system seconds over 10 s at 60 fps in a window on a resting board (a new
#     plain game; /usr/bin/time around `timeout -s TERM 10`, which ends each program the
#     normal way; median of ROUNDS rounds);
#   - peak RSS over those 10 s (/usr/bin/time, the largest of the rounds).
# Each figure is printed with its ratio to the SDL2_ttf baseline, against the targets
# start <= 1.3x, CPU <= 1.5x, RSS <= 1.5x.
#
# The windows open on a private Xvfb server (SDL_VIDEODRIVER=x11) unless COMPARE_VIDEO=dummy,
# which uses SDL's dummy video driver (no X server; presenting then costs almost nothing).
# Every program uses the same renderer: COMPARE_RENDERER=software (default, with SDL's
# framebuffer acceleration off, as the game does) or auto.
#
# Usage: bench/compare.sh            (RUNS=20 WARMUP=3 ROUNDS=3 SECONDS_RUN=10 to change)
#        bench/compare.sh --strict   (exit status 1 when a target is missed)
set -euo pipefail
cd "$(dirname "$0")/.."
strict=0
[ "${1:-}" = "--strict" ] && strict=1
runs="${RUNS:-20}" warmup="${WARMUP:-3}" rounds="${ROUNDS:-3}" seconds="${SECONDS_RUN:-10}"
video="${COMPARE_VIDEO:-xvfb}" renderer="${COMPARE_RENDERER:-software}"

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
[ -x /usr/bin/time ] || need+=(time)
[ "$video" = xvfb ] && ! command -v Xvfb >/dev/null && need+=(xvfb)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  else
    echo "compare.sh needs: sudo apt-get install -y ${need[*]}" >&2
    exit 1
  fi
fi

[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release -j "${JOBS:-6}" --target tessaro tessaro-baseline-window tessaro-baseline-ttf >/dev/null
game="$PWD/build/release/src/app/tessaro"
bare="$PWD/build/release/bench/baselines/tessaro-baseline-window"
ttf="$PWD/build/release/bench/baselines/tessaro-baseline-ttf"
latin=$(fc-match -f '%{file}' 'Noto Sans')
cjk=$(fc-match -f '%{file}' 'Noto Sans CJK JP')

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export SDL_AUDIODRIVER=dummy
if [ "$video" = xvfb ]; then
  n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  export DISPLAY=":$n" SDL_VIDEODRIVER=x11
else
  export SDL_VIDEODRIVER=dummy
fi

# The game keeps its store and window place in a folder of its own; the first run creates
# them, so the timed runs open an existing store as a player's start does.
mkdir -p "$work/data"
names=("bare SDL2 window" "SDL2_ttf window" "tessaro")
commands=("$bare --renderer $renderer" "$ttf $latin $cjk --renderer $renderer"
  "$game --mode hex --renderer $renderer --data-dir $work/data")
"$game" --mode hex --renderer "$renderer" --data-dir "$work/data" --frames 1 >/dev/null 2>&1

hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$work/start.csv" \
  "${commands[0]} --frames 1" "${commands[1]} --frames 1" "${commands[2]} --frames 1" >/dev/null

declare -a start toexit cpu rss
for i in 0 1 2; do
  # hyperfine's csv: command,mean,stddev,median,user,system,min,max (seconds)
  toexit[$i]=$(awk -F, -v row=$((i + 2)) 'NR == row { printf "%.1f", $2 * 1000 }' "$work/start.csv")
done
# The first-frame reports, runs interleaved so the three programs see the same machine.
for r in $(seq $((warmup + runs))); do
  for i in 0 1 2; do
    # shellcheck disable=SC2086
    TESSARO_LAUNCH_NS=$(date +%s%N) ${commands[$i]} --frames 1 >/dev/null 2>"$work/first-$i" || true
    [ "$r" -le "$warmup" ] && continue
    sed -n 's/^first frame presented \([0-9.]*\) ms after launch$/\1/p' "$work/first-$i" >>"$work/first-$i.ms"
  done
done
for i in 0 1 2; do
  start[$i]=$(sort -n "$work/first-$i.ms" | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", v[int((NR + 1) / 2)]; else print "-" }')
done
for r in $(seq "$rounds"); do
  for i in 0 1 2; do
    # shellcheck disable=SC2086
    /usr/bin/time -f "%U %S %M" -o "$work/time-$i-$r" timeout -s TERM "$seconds" ${commands[$i]} >/dev/null 2>"$work/err-$i-$r" || true
  done
done
for i in 0 1 2; do
  # /usr/bin/time puts "Command exited with non-zero status 124" (timeout's) first.
  cpu[$i]=$(for r in $(seq "$rounds"); do tail -1 "$work/time-$i-$r" | awk '{ printf "%.3f\n", $1 + $2 }'; done | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  rss[$i]=$(for r in $(seq "$rounds"); do tail -1 "$work/time-$i-$r" | awk '{ print $3 }'; done | sort -n | tail -1)
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "ok" : "MISSED" }'; }
missed=0
echo "Tessaro against its baselines ($(date -u +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "video: $SDL_VIDEODRIVER$([ "$video" = xvfb ] && echo ' on Xvfb 1280x1024x24'), renderer: $renderer, window 540x960"
echo "start: median of $runs first-frame reports; run to exit: hyperfine mean of $runs runs;"
echo "CPU: median of $rounds rounds of ${seconds} s; RSS: largest of those rounds"
echo
printf '%-18s %12s %7s %14s %7s %10s %7s %10s %7s\n' program "start (ms)" ratio "to exit (ms)" ratio "CPU (s)" ratio "RSS (MiB)" ratio
for i in 0 1 2; do
  printf '%-18s %12s %7s %14s %7s %10s %7s %10s %7s\n' "${names[$i]}" "${start[$i]}" "$(ratio "${start[$i]}" "${start[1]}")" \
    "${toexit[$i]}" "$(ratio "${toexit[$i]}" "${toexit[1]}")" \
    "${cpu[$i]}" "$(ratio "${cpu[$i]}" "${cpu[1]}")" "$(awk -v k="${rss[$i]}" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(ratio "${rss[$i]}" "${rss[1]}")"
done
echo
for check in "start $(ratio "${start[2]}" "${start[1]}") 1.3" "CPU $(ratio "${cpu[2]}" "${cpu[1]}") 1.5" \
  "RSS $(ratio "${rss[2]}" "${rss[1]}") 1.5"; do
  set -- $check
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-5s %5sx of the TTF baseline (at most %sx): %s\n' "$1" "$2" "$3" "$v"
done
if grep -qs . "$work"/err-2-*; then
  echo
  echo "the game said, in its timed runs:"
  sort -u "$work"/err-2-* | head -5
fi
[ "$strict" -eq 1 ] && [ "$missed" -ne 0 ] && exit 1
exit 0
