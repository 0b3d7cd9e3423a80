#!/usr/bin/env bash
# Measures the game against two baselines side by side, in one run, with public tools. Every
# figure is printed with its min / median / max and the ratio of its median to the SDL2_ttf
# baseline's:
#   - start: time from launch to the first presented frame, as each program reports it when
#     given its launch time in TESSARO_LAUNCH_NS (RUNS launches after WARMUP, interleaved);
#   - run to exit: one frame and the normal way out (--frames 1, which includes the game's
#     saving on leaving; hyperfine, RUNS runs after WARMUP);
#   - CPU: user + system seconds over the first SECONDS_RUN (10) s from launch at 60 fps in a
#     window on a resting board (a new plain game; /usr/bin/time around `timeout -s TERM`,
#     which ends each program the normal way; ROUNDS rounds), and peak RSS in those rounds;
#   - drag CPU: CPU seconds while the pointer, pressed on the tray's first piece of a new
#     plain game, moves every 16 ms up to the board's centre and back for 6.7 s (from the
#     press to the release, which drops the piece there: the store must then count a move);
#   - clear CPU: CPU seconds from the press to 2.4 s after the release of a drag that puts a
#     pair on the one cell that completes 4 lines of a stored game (the whole clearing
#     presentation); the game's store must then show the 4 lines cleared in one move;
#   - drag frame: one uncapped headless frame of a dragged piece at 1080 x 1920 and
#     2160 x 3840 (tessaro_bench BM_DragFrame, ROUNDS repetitions);
#   - exits: EXIT_RUNS (2000) launches of `--frames 0`, 8 at a time (tools/long_runs.sh exits).
# The drag and clear rows use the same xdotool motion over each program's window, on the
# private Xvfb server, ROUNDS rounds each; their CPU is read from /proc (the sum of every
# thread's run time in /proc/PID/task/*/schedstat, in nanoseconds) just before the press and at
# the end of the span, so launch and start-up stay out of them.
# Targets: start <= 1.1x, CPU <= 1.2x, drag CPU <= 2.0x, clear CPU <= 3.0x, RSS <= 1.5x,
# drag frames <= 2.5 and 8 ms, no failed exit.
#
# The windows open on a private Xvfb server (SDL_VIDEODRIVER=x11) unless COMPARE_VIDEO=dummy,
# which uses SDL's dummy video driver (no X server, so no drag or clear rows; presenting then
# costs almost nothing). Every program uses the same renderer: COMPARE_RENDERER=software
# (default, with SDL's framebuffer acceleration off, as the game does) or auto.
# COMPARE_SHOTS=DIR keeps an xwd picture of the screen at the end of each clear round of the game.
#
# Usage: bench/compare.sh            (RUNS=20 WARMUP=3 ROUNDS=3 SECONDS_RUN=10 EXIT_RUNS=2000)
#        bench/compare.sh --strict   (exit status 1 when a target is missed)
set -euo pipefail
cd "$(dirname "$0")/.."
strict=0
[ "${1:-}" = "--strict" ] && strict=1
runs="${RUNS:-20}" warmup="${WARMUP:-3}" rounds="${ROUNDS:-3}" seconds="${SECONDS_RUN:-10}"
video="${COMPARE_VIDEO:-xvfb}" renderer="${COMPARE_RENDERER:-software}" shots="${COMPARE_SHOTS:-}"

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v sqlite3 >/dev/null || need+=(sqlite3)
[ -x /usr/bin/time ] || need+=(time)
[ "$video" = xvfb ] && ! command -v Xvfb >/dev/null && need+=(xvfb)
[ "$video" = xvfb ] && ! command -v xdotool >/dev/null && need+=(xdotool)
[ -n "$shots" ] && ! command -v xwd >/dev/null && need+=(x11-apps)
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
values="$work/values"
mkdir -p "$values"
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
names=("bare SDL2 window" "SDL2_ttf window" "tessaro")
command_for() {  # program index, the game's data folder: sets `cmd`
  case "$1" in
    0) cmd=("$bare" --renderer "$renderer") ;;
    1) cmd=("$ttf" "$latin" "$cjk" --renderer "$renderer") ;;
    2) cmd=("$game" --mode hex --seed 1 --renderer "$renderer" --data-dir "$2") ;;
  esac
}
mkdir -p "$work/data"
command_for 2 "$work/data"
"${cmd[@]}" --frames 1 >/dev/null 2>&1

# The numbers of a file, one a line: "min median max" with the given printf format.
spread() {  # file, format
  [ -s "$1" ] || { echo "- - -"; return; }
  sort -g "$1" | awk -v f="$2" '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf f " " f " " f "\n", v[1], m, v[NR] }'
}
median() { spread "$1" "%.6g" | awk '{ print $2 }'; }

# --- start and run to exit
timed=()
for i in 0 1 2; do
  command_for $i "$work/data"
  timed+=("${cmd[*]} --frames 1")
done
hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$work/start.csv" "${timed[@]}" \
  >/dev/null 2>"$work/hyperfine.err"
# hyperfine's csv: command,mean,stddev,median,user,system,min,max (seconds)
declare -a toexit
for i in 0 1 2; do
  toexit[i]=$(awk -F, -v row=$((i + 2)) 'NR == row { printf "%.1f %.1f %.1f", $7 * 1000, $4 * 1000, $8 * 1000 }' "$work/start.csv")
done
# The first-frame reports, runs interleaved so the three programs see the same machine.
for r in $(seq $((warmup + runs))); do
  for i in 0 1 2; do
    command_for $i "$work/data"
    TESSARO_LAUNCH_NS=$(date +%s%N) "${cmd[@]}" --frames 1 >/dev/null 2>"$work/first" || true
    [ "$r" -le "$warmup" ] && continue
    sed -n 's/^first frame presented \([0-9.]*\) ms after launch$/\1/p' "$work/first" >>"$values/start-$i"
  done
done

# --- resting CPU and RSS over the first seconds from launch
for r in $(seq "$rounds"); do
  for i in 0 1 2; do
    command_for $i "$work/data"
    /usr/bin/time -f "%U %S %M" -o "$work/time" timeout -s TERM "$seconds" "${cmd[@]}" >/dev/null 2>>"$work/err-$i" || true
    # /usr/bin/time puts "Command exited with non-zero status 124" (timeout's) first.
    tail -1 "$work/time" | awk '{ printf "%.3f\n", $1 + $2 }' >>"$values/cpu-$i"
    tail -1 "$work/time" | awk '{ printf "%.1f\n", $3 / 1024 }' >>"$values/rss-$i"
  done
done

# --- drag and clear CPU: the same pointer motion over each window
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
threads() { ls "/proc/$1/task" 2>/dev/null | sort; }
# xdotool's words for a pressed motion through canvas points (1080 x 1920 units, one "x y" a
# line): pressed at the first, a step every 16 ms; in the window's pixels.
motion_words() {  # window id
  awk -v w="$1" -v s="$scale" '{ x = int($1 * s + 0.5); y = int($2 * s + 0.5) }
    NR == 1 { print "mousemove\n--window\n" w "\n" x "\n" y "\nmousedown\n1"; next }
    { print "sleep\n0.016\nmousemove\n--window\n" w "\n" x "\n" y }'
}
# Pressed at the rest point of tray slot 0 (canvas 195, 1576), up to the board's centre (cell
# (4, 4) at canvas 540, 876) and back, 60 steps a way, ending at the centre: 420 steps, 6.7 s.
drag_motion() {  # window id
  local words
  mapfile -t words < <(for k in $(seq 0 420); do
    p=$((k % 120))
    [ "$p" -gt 60 ] && p=$((120 - p))
    echo "$((195 + (540 - 195) * p / 60)) $((1576 - (1576 - 876) * p / 60))"
  done | motion_words "$1")
  xdotool "${words[@]}"
}
# The stored game's pair, picked up at tray slot 0 and carried in 20 steps to where its
# marker (47 canvas units left of the pointer once lifted) lands on cell (4, 4).
clear_motion() {  # window id
  local words
  mapfile -t words < <(for k in $(seq 0 20); do
    echo "$((195 + (586 - 195) * k / 20)) $((1576 - (1576 - 876) * k / 20))"
  done | motion_words "$1")
  xdotool "${words[@]}"
}
# A running plain game one move from a 4-line clear, as the game stores it: columns 4 and 5
# and diagonals 8 and 9 (row + column) full but for row 4, the pair "Piece-Pair-Row" in tray
# slot 0 (it fills (4, 4) and (4, 5)) and a single in slot 1.
four_line_game() {
  awk 'BEGIN {
    print "<resources>\n  <trashNum trashNum=\"0\" />\n  <totalScore score=\"0\" />"
    print "  <currentScore score=\"100\" />\n  <timerValue time=\"120\" />\n  <currentMode modeId=\"0\" />"
    print "  <suggestedObject1 objectName=\"Piece-Pair-Row\" colour=\"1\" />"
    print "  <suggestedObject2 objectName=\"Piece-Dot\" colour=\"2\" />\n  <suggestedObject3 objectName=\"\" />"
    for (r = 0; r <= 8; r++) for (c = 0; c <= 8; c++) {
      if (r + c < 4 || r + c > 12) continue
      full = r != 4 && (c == 4 || c == 5 || r + c == 8 || r + c == 9)
      printf "  <hex row=\"%d\" col=\"%d\">\n", r, c
      if (full) printf "    <color r=\"1\" g=\"1\" b=\"1\" />\n    <sprite sn=\"%d\" />\n", (r + c) % 5
      else print "    <color r=\"0.1568628\" g=\"0.1960784\" b=\"0.3137255\" />\n    <sprite sn=\"99\" />"
      print "  </hex>"
    }
    print "</resources>"
  }'
}
# Launches program i, waits for its window and SETTLE (2.5) s, runs the motion, lets go and
# appends the CPU seconds from just before the press to `out`: to the release when `after`
# is 0, else to `after` s past the release.
drive() {  # index, data folder, motion, seconds after the release, values file, round
  local i=$1 dir=$2 motion=$3 after=$4 out=$5 round=$6 pid wid c0 c1 t0 t1 before
  command_for "$i" "$dir"
  "${cmd[@]}" >/dev/null 2>>"$work/err-$i" &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | tail -1) || true
  if [ -z "$wid" ]; then
    echo "${names[$i]}: no window within 10 s" >>"$work/notes"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || true
    return
  fi
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  scale=$(awk -v w="$WIDTH" 'BEGIN { print w / 1080 }')
  [ $((WIDTH * 1920)) -eq $((HEIGHT * 1080)) ] || echo "${names[$i]}: window ${WIDTH}x$HEIGHT is not 9:16" >>"$work/notes"
  sleep "${SETTLE:-2.5}"
  before=$(threads "$pid")
  t0=$(cpu_ticks "$pid")
  c0=$(cpu_ns "$pid")
  "$motion" "$wid"
  if [ "$after" = 0 ]; then
    c1=$(cpu_ns "$pid")
    t1=$(cpu_ticks "$pid")
    xdotool mouseup 1
  else
    xdotool mouseup 1
    sleep "$after"
    c1=$(cpu_ns "$pid")
    t1=$(cpu_ticks "$pid")
  fi
  # schedstat sums the threads alive now: a thread that ended within the span took its time
  # along (the process's tick count, 10 ms steps, keeps it).
  if [ -n "$(comm -23 <(echo "$before") <(threads "$pid"))" ] ||
    [ $(((t1 - t0) * 10000000 - (c1 - c0))) -gt 30000000 ]; then
    echo "${names[$i]}, $motion round $round: a thread ended within the span (ticks $((t1 - t0)))" >>"$work/notes"
  fi
  awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.3f\n", (b - a) / 1e9 }' >>"$out"
  [ -n "$shots" ] && [ "$motion" = clear_motion ] && [ "$i" -eq 2 ] && mkdir -p "$shots" &&
    xwd -silent -root >"$shots/clear-$round.xwd"
  sleep 1  # the drop settles and counts before the normal way out
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || echo "${names[$i]} exited $? after a $motion" >>"$work/notes"
}
# The game's moves and the most lines it cleared in one, from its store after a round.
moves_in() { sqlite3 "$1/playerprefs.db" "SELECT value FROM prefs WHERE key = 'stats_hex_run$2'"; }
fresh_store() {  # folder: a copy of the store with no run counted yet
  rm -rf "$1" && cp -r "$work/data" "$1"
  sqlite3 "$1/playerprefs.db" "DELETE FROM prefs WHERE key LIKE 'stats_%' OR key = 'lastMoveData'"
}
dragged=0 cleared=0
if [ "$video" = xvfb ]; then
  four_line_game >"$work/four_lines.xml"
  for r in $(seq "$rounds"); do
    # The drag ends by dropping the piece on the empty board: the store then counts a move.
    fresh_store "$work/drag-$r"
    for i in 0 1 2; do drive "$i" "$work/drag-$r" drag_motion 0 "$values/drag-$i" "$r"; done
    [ "$(moves_in "$work/drag-$r" Moves)" = 1 ] && dragged=$((dragged + 1))
  done
  for r in $(seq "$rounds"); do
    for i in 0 1 2; do
      # Each round resumes the same stored game in a copy of the store.
      dir="$work/clear-$r"
      fresh_store "$dir"
      sqlite3 "$dir/playerprefs.db" "INSERT INTO prefs(key, type, value)
        VALUES('TessaroGameData', 2, readfile('$work/four_lines.xml'))
        ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"
      drive "$i" "$dir" clear_motion 2.4 "$values/clear-$i" "$r"
    done
    [ "$(moves_in "$dir" MostLines)" = 4 ] && cleared=$((cleared + 1))
  done
fi

# --- headless drag frames, uncapped, at two sizes
SDL_VIDEODRIVER=dummy "$PWD/build/release/bench/tessaro_bench" --benchmark_filter='BM_DragFrame/(1080|2160)/1$' \
  --benchmark_repetitions="$rounds" --benchmark_format=csv 2>/dev/null >"$work/dragframe.csv" || true
# csv: name,iterations,real_time,cpu_time,time_unit,...; one line a repetition, then their
# _mean, _median... lines (other names). The case's unit is ms.
for size in 1080 2160; do
  awk -F, -v name="\"BM_DragFrame/$size/1\"" '$1 == name && $5 == "ms" { print $3 }' "$work/dragframe.csv" \
    >"$values/frame-$size"
done

# --- the way out with no frame at all, many times and several at once
LONG_RUNS_LOGS="$work/long-runs" EXIT_RUNS="${EXIT_RUNS:-2000}" tools/long_runs.sh exits >"$work/exits.log" 2>&1 || true
read -r exits_failed exit_runs exits_verdict < <(sed -n \
  's/^exits: \([0-9]*\) of \([0-9]*\) launches .*: \([A-Za-z]*\)$/\1 \2 \3/p' "$work/exits.log") || true

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ /^[0-9.]+$/ && b > 0) printf "%.2f", a / b; else print "-" }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r ~ /^[0-9.]+$/ && r + 0 <= t + 0) ? "ok" : "MISSED" }'; }
missed=0
echo "Tessaro against its baselines ($(date -u +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "video: $SDL_VIDEODRIVER$([ "$video" = xvfb ] && echo ' on Xvfb 1280x1024x24'), renderer: $renderer, window 540x960"
echo "start: $runs first-frame reports; to exit: hyperfine, $runs runs; CPU and RSS: $rounds rounds of ${seconds} s from launch;"
echo "drag CPU: $rounds rounds of 6.7 s of motion; clear CPU: $rounds rounds from the press to 2.4 s after the release;"
echo "drag frame: $rounds repetitions. min / median / max; ratio: median to the SDL2_ttf window's median"
echo
printf '%-16s %-18s %9s %9s %9s %7s\n' figure program min median max ratio
row() {  # figure label, values key, printf format
  local label=$1 key=$2 format=$3 base i spreads
  base=$(median "$values/$key-1")
  for i in 0 1 2; do
    spreads=$(spread "$values/$key-$i" "$format")
    # shellcheck disable=SC2086
    printf '%-16s %-18s %9s %9s %9s %7s\n' "$label" "${names[$i]}" $spreads "$(ratio "$(median "$values/$key-$i")" "$base")"
    label=""
  done
}
row "start (ms)" start "%.1f"
for i in 0 1 2; do tr ' ' '\n' <<<"${toexit[$i]}" | sed -n 2p >"$values/toexit-$i"; done
label="to exit (ms)"
for i in 0 1 2; do
  # shellcheck disable=SC2086
  printf '%-16s %-18s %9s %9s %9s %7s\n' "$label" "${names[$i]}" ${toexit[$i]} \
    "$(ratio "$(median "$values/toexit-$i")" "$(median "$values/toexit-1")")"
  label=""
done
row "CPU (s)" cpu "%.3f"
row "drag CPU (s)" drag "%.3f"
row "clear CPU (s)" clear "%.3f"
row "peak RSS (MiB)" rss "%.1f"
for size in 1080 2160; do
  # shellcheck disable=SC2046,SC2183
  printf '%-16s %-18s %9s %9s %9s %7s\n' "drag frame (ms)" "tessaro $size" $(spread "$values/frame-$size" "%.2f") ""
done
echo
target() {  # name, ratio, at most
  local v
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-15s %5sx of the TTF baseline (at most %sx): %s\n' "$1" "$2" "$3" "$v"
}
target start "$(ratio "$(median "$values/start-2")" "$(median "$values/start-1")")" 1.1
target CPU "$(ratio "$(median "$values/cpu-2")" "$(median "$values/cpu-1")")" 1.2
if [ "$video" = xvfb ]; then
  drag_ratio=$(ratio "$(median "$values/drag-2")" "$(median "$values/drag-1")")
  [ "$dragged" -eq "$rounds" ] || drag_ratio="-"  # a round whose piece was not carried
  target drag-CPU "$drag_ratio" 2.0
  clear_ratio=$(ratio "$(median "$values/clear-2")" "$(median "$values/clear-1")")
  [ "$cleared" -eq "$rounds" ] || clear_ratio="-"  # a round without the clear measured something else
  target clear-CPU "$clear_ratio" 3.0
else
  echo "target drag-CPU, clear-CPU: not measured without windows (COMPARE_VIDEO=dummy)"
fi
target RSS "$(ratio "$(median "$values/rss-2")" "$(median "$values/rss-1")")" 1.5
for check in "drag-frame-1080 $(median "$values/frame-1080") 2.5" "drag-frame-2160 $(median "$values/frame-2160") 8"; do
  set -- $check
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-15s %6s ms headless, uncapped, median (at most %s ms): %s\n' "$1" "$(printf '%.2f' "$2" 2>/dev/null || echo -)" "$3" "$v"
done
v=$([ "${exits_verdict:-}" = ok ] && echo ok || echo MISSED)
[ "$v" = ok ] || missed=1
printf 'target %-15s %5s of %s launches of --frames 0, 8 at a time, failed (at most 0): %s\n' exits \
  "${exits_failed:--}" "${exit_runs:--}" "$v"
echo
if [ "$video" = xvfb ]; then
  echo "drag: the piece carried and dropped (one move) in $dragged of $rounds rounds (the game's store after each)"
  echo "clear: the 4 lines cleared in one move in $cleared of $rounds rounds"
fi
if [ -s "$work/notes" ]; then
  echo "notes:"
  sed 's/^/  /' "$work/notes"
fi
if grep -qs . "$work/err-2"; then
  echo "the game said, in its timed runs:"
  sort -u "$work/err-2" | head -5 | sed 's/^/  /'
fi
[ "${exits_verdict:-}" = ok ] || sed 's/^/  /' "$work/exits.log"
[ "$strict" -eq 1 ] && [ "$missed" -ne 0 ] && exit 1
exit 0
