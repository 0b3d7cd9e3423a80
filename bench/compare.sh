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
#   - drag CPU: the same over 10 s while the pointer, pressed on the tray's first piece at
#     1.5 s, moves every 16 ms up over the board and back (xdotool on the Xvfb server; the
#     same motion over each window; xvfb only);
#   - drag frame: one uncapped headless frame of a dragged piece at 1080 x 1920 and
#     2160 x 3840 (tessaro_bench BM_DragFrame, drawn as the game draws);
#   - exits: EXIT_RUNS (2000) launches of `--frames 0`, 8 at a time, that must all exit 0.
# Each figure is printed with its ratio to the SDL2_ttf baseline, against the targets
# start <= 1.1x, CPU <= 1.2x, drag CPU <= 2.0x, RSS <= 1.5x, drag frames <= 2.5 and 8 ms.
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
[ "$video" = xvfb ] && ! command -v xdotool >/dev/null && need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  else
    echo "compare.sh needs: sudo apt-get install -y ${need[*]}" >&2
    exit 1
  fi
fi

[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release -j "${JOBS:-6}" --target tessaro tessaro_bench tessaro-baseline-window tessaro-baseline-ttf >/dev/null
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

# The drag: pressed on the first tray piece of the 540 x 960 window, then up over the board
# and back, a step every 16 ms.
drag_over() {  # window id
  local steps=(mousemove --window "$1" 97 787 mousedown 1)
  for k in $(seq 0 479); do
    local p=$((k % 120))
    [ "$p" -gt 60 ] && p=$((120 - p))
    steps+=(mousemove --window "$1" $((97 + p * 3)) $((787 - p * 7)) sleep 0.016)
  done
  xdotool "${steps[@]}" mouseup 1 2>/dev/null || true
}
declare -a dragcpu
if [ "$video" = xvfb ]; then
  for r in $(seq "$rounds"); do
    for i in 0 1 2; do
      # shellcheck disable=SC2086
      /usr/bin/time -f "%U %S %M" -o "$work/drag-$i-$r" timeout -s TERM "$seconds" ${commands[$i]} >/dev/null 2>&1 &
      timed=$!
      sleep 1.5
      wid=$(xdotool search --sync --onlyvisible --name '.+' | tail -1)
      drag_over "$wid"
      wait "$timed" || true
    done
  done
  for i in 0 1 2; do
    dragcpu[$i]=$(for r in $(seq "$rounds"); do tail -1 "$work/drag-$i-$r" | awk '{ printf "%.3f\n", $1 + $2 }'; done |
      sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  done
else
  dragcpu=(- - -)
fi
# Headless drag frames, uncapped, at two sizes.
SDL_VIDEODRIVER=dummy "$PWD/build/release/bench/tessaro_bench" --benchmark_filter='BM_DragFrame/(1080|2160)/1$' \
  --benchmark_format=csv 2>/dev/null >"$work/dragframe.csv" || true
# csv: name,iterations,real_time,cpu_time,time_unit,... (the case's unit is ms)
dragframe() { awk -F, -v name="\"BM_DragFrame/$1/1\"" '$1 == name { printf "%.2f", $3 }' "$work/dragframe.csv"; }
frame1080=$(dragframe 1080) frame2160=$(dragframe 2160)
# The way out with no frame at all, many times and several at once.
exit_runs="${EXIT_RUNS:-2000}"
mkdir -p "$work/exits"
seq 1 "$exit_runs" | xargs -P 8 -I{} sh -c '"$1" --headless --frames 0 --data-dir "$2/{}" >/dev/null 2>&1; echo "$?" >>"$2/status"' \
  _ "$game" "$work/exits"
exits_failed=$(awk '$1 != 0' "$work/exits/status" | wc -l)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r ~ /^[0-9.]+$/ && r + 0 <= t + 0) ? "ok" : "MISSED" }'; }
missed=0
echo "Tessaro against its baselines ($(date -u +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "video: $SDL_VIDEODRIVER$([ "$video" = xvfb ] && echo ' on Xvfb 1280x1024x24'), renderer: $renderer, window 540x960"
echo "start: median of $runs first-frame reports; run to exit: hyperfine mean of $runs runs;"
echo "CPU: median of $rounds rounds of ${seconds} s; RSS: largest of those rounds"
echo
printf '%-18s %12s %7s %14s %7s %10s %7s %12s %7s %10s %7s\n' program "start (ms)" ratio "to exit (ms)" ratio \
  "CPU (s)" ratio "drag CPU (s)" ratio "RSS (MiB)" ratio
for i in 0 1 2; do
  printf '%-18s %12s %7s %14s %7s %10s %7s %12s %7s %10s %7s\n' "${names[$i]}" "${start[$i]}" \
    "$(ratio "${start[$i]}" "${start[1]}")" "${toexit[$i]}" "$(ratio "${toexit[$i]}" "${toexit[1]}")" \
    "${cpu[$i]}" "$(ratio "${cpu[$i]}" "${cpu[1]}")" "${dragcpu[$i]}" "$(ratio "${dragcpu[$i]}" "${dragcpu[1]}")" \
    "$(awk -v k="${rss[$i]}" 'BEGIN { printf "%.1f", k / 1024 }')" "$(ratio "${rss[$i]}" "${rss[1]}")"
done
echo
for check in "start $(ratio "${start[2]}" "${start[1]}") 1.1" "CPU $(ratio "${cpu[2]}" "${cpu[1]}") 1.2" \
  "drag-CPU $(ratio "${dragcpu[2]}" "${dragcpu[1]}") 2.0" "RSS $(ratio "${rss[2]}" "${rss[1]}") 1.5"; do
  set -- $check
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-8s %5sx of the TTF baseline (at most %sx): %s\n' "$1" "$2" "$3" "$v"
done
for check in "drag-frame-1080 ${frame1080:--} 2.5" "drag-frame-2160 ${frame2160:--} 8"; do
  set -- $check
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-15s %6s ms headless, uncapped (at most %s ms): %s\n' "$1" "$2" "$3" "$v"
done
v=$([ "$exits_failed" -eq 0 ] && echo ok || echo MISSED)
[ "$v" = ok ] || missed=1
printf 'target exits           %s of %s launches of --frames 0, 8 at a time, failed (at most 0): %s\n' \
  "$exits_failed" "$exit_runs" "$v"
echo "not measured here: CPU through a 4-line clear (the window cannot be driven into one from outside)"
if grep -qs . "$work"/err-2-*; then
  echo
  echo "the game said, in its timed runs:"
  sort -u "$work"/err-2-* | head -5
fi
[ "$strict" -eq 1 ] && [ "$missed" -ne 0 ] && exit 1
exit 0
