#!/usr/bin/env bash
# Measures the game against three baselines side by side, in one run, with public tools, on
# even terms: every program gets the same environment (XCOMPOSEFILE included, which the game
# would otherwise point at an empty table for itself alone), the same window on the same
# private Xvfb server, and the X server's CPU over each span is added to each program's.
# Every figure is printed with its min / median / max and the ratio of its median to a
# baseline's (named in the row):
#   - start: time from launch to the first presented frame, as each program reports it when
#     given its launch time in TESSARO_LAUNCH_NS (RUNS launches after WARMUP, interleaved);
#   - run to exit: one frame and the normal way out (--frames 1, which includes the game's
#     saving on leaving; hyperfine, RUNS runs after WARMUP);
#   - rest CPU: CPU seconds of the program, and of the program plus the X server, from
#     REST_FROM (4) to SECONDS_RUN (10) s after launch on a resting board (a new plain game),
#     with the music on (the default) and off; the wake-ups a second over that span (the
#     voluntary context switches of all its threads) and the peak RSS (VmHWM) at its end;
#   - drag CPU: CPU seconds while the pointer, pressed on the tray's first piece of a new
#     plain game, moves every 16 ms up to the board's centre and back for 6.7 s (from the
#     press to the release, which drops the piece there: the store must then count a move);
#   - clear CPU: CPU seconds from the press to 2.4 s after the release of a drag that puts a
#     pair on the one cell that completes 4 lines of a stored game (the whole clearing
#     presentation); the game's store must then show the 4 lines cleared in one move;
#   - drag frame: one uncapped headless frame of a dragged piece at 1080 x 1920 and
#     2160 x 3840 (tessaro_bench BM_DragFrame, ROUNDS repetitions);
#   - exits: EXIT_RUNS (2000) launches of `--frames 0`, 8 at a time (tools/long_runs.sh exits).
# The baselines: a bare SDL2 window and one with SDL2_ttf drawing a line, both clearing and
# presenting at 60 fps, and a bare window that waits for events and presents only when
# something changes (the rest and drag rows' yardstick for a program that draws on change).
# CPU is the run time of every thread in /proc/PID/task/*/schedstat, in nanoseconds, read at
# both ends of a span, so launch and start-up stay out of the rest, drag and clear rows; a
# thread that ended within a span took its time along and is noted.
# The drag and clear rows use the same xdotool motion over each program's window, ROUNDS
# rounds each.
# Targets: rest CPU + X <= 1.5x (music off) and <= 3x (music on) of the on-change window;
# start <= 1.1x, drag CPU + X <= 0.6x, clear CPU + X <= 1.5x, RSS <= 1.25x of the SDL2_ttf
# window; <= 5 wake-ups a second at rest with the music off; drag frames <= 2.5 and 8 ms;
# no failed exit.
#
# The windows open on a private Xvfb server (SDL_VIDEODRIVER=x11) unless COMPARE_VIDEO=dummy,
# which uses SDL's dummy video driver (no X server, so no drag or clear rows; presenting then
# costs almost nothing). Every program uses the same renderer: COMPARE_RENDERER=software
# (default, with SDL's framebuffer acceleration off, as the game does) or auto.
# COMPARE_SHOTS=DIR keeps an xwd picture of the screen at the end of each clear round of the game.
# COMPARE_PEERS=1 adds desktop games a player might pick instead to the rest row (installed
# from Debian's archive when missing and run as root; COMPARE_PEERS="pkg:command ..." picks
# others).
# Pin the whole run to a few otherwise quiet cores for steadier figures: taskset -c 8-11 ...
#
# Usage: bench/compare.sh  (RUNS=20 WARMUP=3 ROUNDS=10 REST_FROM=4 SECONDS_RUN=10 EXIT_RUNS=2000)
#        bench/compare.sh --strict   (exit status 1 when a target is missed)
set -euo pipefail
cd "$(dirname "$0")/.."
strict=0
[ "${1:-}" = "--strict" ] && strict=1
runs="${RUNS:-20}" warmup="${WARMUP:-3}" rounds="${ROUNDS:-10}" seconds="${SECONDS_RUN:-10}" rest_from="${REST_FROM:-4}"
video="${COMPARE_VIDEO:-xvfb}" renderer="${COMPARE_RENDERER:-software}" shots="${COMPARE_SHOTS:-}"

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v sqlite3 >/dev/null || need+=(sqlite3)
[ -x /usr/bin/time ] || need+=(time)
[ "$video" = xvfb ] && ! command -v Xvfb >/dev/null && need+=(xvfb)
[ "$video" = xvfb ] && ! command -v xdotool >/dev/null && need+=(xdotool)
[ -n "$shots" ] && ! command -v xwd >/dev/null && need+=(x11-apps)
# Peers: "package:command" each; none unless asked.
peers=()
case "${COMPARE_PEERS:-}" in
  "" | 0) ;;
  1) peers=(ltris:/usr/games/ltris gnome-2048:/usr/games/gnome-2048 quadrapassel:/usr/games/quadrapassel) ;;
  *) read -ra peers <<<"$COMPARE_PEERS" ;;
esac
for peer in "${peers[@]}"; do
  command -v "${peer#*:}" >/dev/null || need+=("${peer%%:*}")
done
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  else
    echo "compare.sh needs: sudo apt-get install -y ${need[*]}" >&2
    exit 1
  fi
fi

[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release -j "${JOBS:-6}" --target tessaro tessaro_bench tessaro-baseline-window tessaro-baseline-ttf \
  tessaro-baseline-on-change >/dev/null
game="$PWD/build/release/src/app/tessaro"
bare="$PWD/build/release/bench/baselines/tessaro-baseline-window"
ttf="$PWD/build/release/bench/baselines/tessaro-baseline-ttf"
on_change="$PWD/build/release/bench/baselines/tessaro-baseline-on-change"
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

load_start=$(cut -d' ' -f1-3 /proc/loadavg)
export SDL_AUDIODRIVER=dummy
# The same environment for everyone: the game alone would skip the locale's Compose table.
: "${XCOMPOSEFILE:=/dev/null}"
export XCOMPOSEFILE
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
# Programs 0 to 3 take part in every row; 4 (the game with its music switched off) and the
# peers only in the rest row.
names=("bare SDL2 window" "SDL2_ttf window" "on-change window" "tessaro" "tessaro, music off")
for peer in "${peers[@]}"; do names+=("${peer##*/}"); done
command_for() {  # program index, the game's data folder: sets `cmd`
  case "$1" in
    0) cmd=("$bare" --renderer "$renderer") ;;
    1) cmd=("$ttf" "$latin" "$cjk" --renderer "$renderer") ;;
    2) cmd=("$on_change" --renderer "$renderer") ;;
    3) cmd=("$game" --mode hex --seed 1 --renderer "$renderer" --data-dir "$2") ;;
    4) cmd=("$game" --mode hex --seed 1 --renderer "$renderer" --data-dir "$work/quiet") ;;
    *) local peer=${peers[$(($1 - 5))]} && cmd=("${peer#*:}") ;;
  esac
}
mkdir -p "$work/data"
command_for 3 "$work/data"
"${cmd[@]}" --frames 1 >/dev/null 2>&1
cp -r "$work/data" "$work/quiet"
sqlite3 "$work/quiet/playerprefs.db" "INSERT INTO prefs(key, type, value) VALUES('Music', 0, 0)
  ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"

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
for i in 0 1 2 3; do
  command_for $i "$work/data"
  timed+=("${cmd[*]} --frames 1")
done
hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$work/start.csv" "${timed[@]}" \
  >/dev/null 2>"$work/hyperfine.err"
# hyperfine's csv: command,mean,stddev,median,user,system,min,max (seconds)
declare -a toexit
for i in 0 1 2 3; do
  toexit[i]=$(awk -F, -v row=$((i + 2)) 'NR == row { printf "%.1f %.1f %.1f", $7 * 1000, $4 * 1000, $8 * 1000 }' "$work/start.csv")
done
# The first-frame reports, runs interleaved so the programs see the same machine.
for r in $(seq $((warmup + runs))); do
  for i in 0 1 2 3; do
    command_for $i "$work/data"
    TESSARO_LAUNCH_NS=$(date +%s%N) "${cmd[@]}" --frames 1 >/dev/null 2>"$work/first" || true
    [ "$r" -le "$warmup" ] && continue
    sed -n 's/^first frame presented \([0-9.]*\) ms after launch$/\1/p' "$work/first" >>"$values/start-$i"
  done
done

# --- CPU, wake-ups and RSS at rest
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
threads() { ls "/proc/$1/task" 2>/dev/null | sort; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '$1 == "voluntary_ctxt_switches:" { s += $2 } END { print s + 0 }'; }
server_ns() { if [ -n "$xvfb_pid" ]; then cpu_ns "$xvfb_pid"; else echo 0; fi; }
now_ns() { date +%s%N; }
sleep_until() { awk -v t="$1" -v n="$(now_ns)" 'BEGIN { d = (t - n) / 1e9; printf "%.3f\n", (d > 0 ? d : 0) }' | xargs sleep; }
# The span's readings of `pid`: sets c0 (own ns), x0 (X server ns), t0 (ticks), w0 (switches) and
# `before` (threads) with suffix 0, or c1, x1, t1, w1 with suffix 1.
read_span() {  # pid, 0 or 1
  eval "c$2=$(cpu_ns "$1") x$2=$(server_ns) t$2=$(cpu_ticks "$1") w$2=$(wakeups "$1")"
  [ "$2" = 1 ] || before=$(threads "$1")
}
# A thread that ended within the span took its run time along: schedstat sums the threads
# alive now, the process's tick count (10 ms steps) keeps it.
check_span() {  # pid, what to note
  if [ -n "$(comm -23 <(echo "$before") <(threads "$1"))" ] ||
    [ $(((t1 - t0) * 10000000 - (c1 - c0))) -gt 30000000 ]; then
    echo "$2: a thread ended within the span (ticks $((t1 - t0)))" >>"$work/notes"
  fi
}
span_values() {  # values key, program index: appends own s, own + X s and wake-ups a second
  awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.4f\n", (b - a) / 1e9 }' >>"$values/$1-$2"
  awk -v a="$c0" -v b="$c1" -v xa="$x0" -v xb="$x1" 'BEGIN { printf "%.4f\n", (b - a + xb - xa) / 1e9 }' >>"$values/$1x-$2"
}
rest_programs=(0 1 2 3 4)
for p in "${!peers[@]}"; do rest_programs+=($((p + 5))); done
for r in $(seq "$rounds"); do
  for i in "${rest_programs[@]}"; do
    command_for "$i" "$work/data"
    launched=$(now_ns)
    "${cmd[@]}" >/dev/null 2>>"$work/err-$i" &
    pid=$!
    sleep_until $((launched + rest_from * 1000000000))
    read_span "$pid" 0
    sleep_until $((launched + seconds * 1000000000))
    read_span "$pid" 1
    rss=$(awk '$1 == "VmHWM:" { printf "%.1f\n", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null)
    [ -z "$rss" ] || check_span "$pid" "${names[$i]}, rest round $r"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || true
    if [ -z "$rss" ]; then
      echo "${names[$i]}, rest round $r: gone before the span ended" >>"$work/notes"
      continue
    fi
    span_values rest "$i"
    awk -v a="$w0" -v b="$w1" -v s=$((seconds - rest_from)) 'BEGIN { printf "%.1f\n", (b - a) / s }' >>"$values/wake-$i"
    echo "$rss" >>"$values/rss-$i"
  done
done

# --- drag and clear CPU: the same pointer motion over each window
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
# appends the CPU seconds from just before the press to the values `key`, alone and with the
# X server's: to the release when `after` is 0, else to `after` s past the release.
drive() {  # index, data folder, motion, seconds after the release, values key, round
  local i=$1 dir=$2 motion=$3 after=$4 key=$5 round=$6 pid wid c0 c1 t0 t1 x0 x1 w0 w1 before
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
  read_span "$pid" 0
  "$motion" "$wid"
  if [ "$after" = 0 ]; then
    read_span "$pid" 1
    xdotool mouseup 1
  else
    xdotool mouseup 1
    sleep "$after"
    read_span "$pid" 1
  fi
  check_span "$pid" "${names[$i]}, $motion round $round"
  span_values "$key" "$i"
  [ -n "$shots" ] && [ "$motion" = clear_motion ] && [ "$i" -eq 3 ] && mkdir -p "$shots" &&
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
    for i in 0 1 2 3; do drive "$i" "$work/drag-$r" drag_motion 0 drag "$r"; done
    [ "$(moves_in "$work/drag-$r" Moves)" = 1 ] && dragged=$((dragged + 1))
  done
  for r in $(seq "$rounds"); do
    for i in 0 1 3; do
      # Each round resumes the same stored game in a copy of the store.
      dir="$work/clear-$r"
      fresh_store "$dir"
      sqlite3 "$dir/playerprefs.db" "INSERT INTO prefs(key, type, value)
        VALUES('TessaroGameData', 2, readfile('$work/four_lines.xml'))
        ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"
      drive "$i" "$dir" clear_motion 2.4 clear "$r"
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
load=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Tessaro against its baselines ($(date -u +%Y-%m-%d), $(nproc --all) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))"
echo "video: $SDL_VIDEODRIVER$([ "$video" = xvfb ] && echo ' on Xvfb 1280x1024x24'), renderer: $renderer, window 540x960;"
echo "XCOMPOSEFILE=$XCOMPOSEFILE for all; cores $(taskset -pc $$ 2>/dev/null | sed 's/.*: //'); load average $load_start at the start, $load at the end"
echo "start: $runs first-frame reports; to exit: hyperfine, $runs runs; rest: $rounds rounds, ${rest_from} to ${seconds} s from launch;"
echo "drag CPU: $rounds rounds of 6.7 s of motion; clear CPU: $rounds rounds from the press to 2.4 s after the release;"
echo "drag frame: $rounds repetitions. CPU from schedstat (ns); + X: with the X server's over the same span."
echo "min / median / max; ratio: median to the median of the program named after the figure"
echo
printf '%-22s %-20s %9s %9s %9s %7s\n' figure program min median max ratio
row() {  # figure label, values key, printf format, index of the base, programs...
  local label=$1 key=$2 format=$3 base=$4 i spreads
  shift 4
  for i in "$@"; do
    [ -s "$values/$key-$i" ] || continue
    spreads=$(spread "$values/$key-$i" "$format")
    # shellcheck disable=SC2086
    printf '%-22s %-20s %9s %9s %9s %7s\n' "$label" "${names[$i]}" $spreads \
      "$(ratio "$(median "$values/$key-$i")" "$(median "$values/$key-$base")")"
    label=""
  done
}
row "start (ms) / ttf" start "%.1f" 1 0 1 2 3
for i in 0 1 2 3; do tr ' ' '\n' <<<"${toexit[$i]}" | sed -n 2p >"$values/toexit-$i"; done
label="to exit (ms) / ttf"
for i in 0 1 2 3; do
  # shellcheck disable=SC2086
  printf '%-22s %-20s %9s %9s %9s %7s\n' "$label" "${names[$i]}" ${toexit[$i]} \
    "$(ratio "$(median "$values/toexit-$i")" "$(median "$values/toexit-1")")"
  label=""
done
row "rest CPU (s) / change" rest "%.4f" 2 "${rest_programs[@]}"
row "rest + X (s) / change" restx "%.4f" 2 "${rest_programs[@]}"
row "rest wake-ups (1/s)" wake "%.1f" 2 "${rest_programs[@]}"
row "drag CPU (s) / ttf" drag "%.3f" 1 0 1 2 3
row "drag + X (s) / ttf" dragx "%.3f" 1 0 1 2 3
row "clear CPU (s) / ttf" clear "%.3f" 1 0 1 3
row "clear + X (s) / ttf" clearx "%.3f" 1 0 1 3
row "peak RSS (MiB) / ttf" rss "%.1f" 1 "${rest_programs[@]}"
for size in 1080 2160; do
  # shellcheck disable=SC2046,SC2183
  printf '%-22s %-20s %9s %9s %9s %7s\n' "drag frame (ms)" "tessaro $size" $(spread "$values/frame-$size" "%.2f") ""
done
echo
target() {  # name, ratio, at most, the baseline's name
  local v
  v=$(verdict "$2" "$3")
  [ "$v" = ok ] || missed=1
  printf 'target %-15s %5sx of the %s (at most %sx): %s\n' "$1" "$2" "$4" "$3" "$v"
}
of() { ratio "$(median "$values/$1-$2")" "$(median "$values/$1-$3")"; }
target rest-music-off "$(of restx 4 2)" 1.5 "on-change window, both + X"
target rest-music-on "$(of restx 3 2)" 3 "on-change window, both + X"
target start "$(of start 3 1)" 1.1 "SDL2_ttf window"
if [ "$video" = xvfb ]; then
  drag_ratio=$(of dragx 3 1)
  [ "$dragged" -eq "$rounds" ] || drag_ratio="-"  # a round whose piece was not carried
  target drag-CPU "$drag_ratio" 0.6 "SDL2_ttf window, both + X"
  clear_ratio=$(of clearx 3 1)
  [ "$cleared" -eq "$rounds" ] || clear_ratio="-"  # a round without the clear measured something else
  target clear-CPU "$clear_ratio" 1.5 "SDL2_ttf window, both + X"
else
  echo "target drag-CPU, clear-CPU: not measured without windows (COMPARE_VIDEO=dummy)"
fi
target RSS "$(of rss 3 1)" 1.25 "SDL2_ttf window"
wakes=$(median "$values/wake-4")
v=$(verdict "$wakes" 5)
[ "$v" = ok ] || missed=1
printf 'target %-15s %5s a second at rest, music off, median (at most 5): %s\n' wake-ups "$wakes" "$v"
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
if grep -qs . "$work/err-3" "$work/err-4"; then
  echo "the game said, in its timed runs:"
  sort -u "$work/err-3" "$work/err-4" 2>/dev/null | head -5 | sed 's/^/  /'
fi
[ "${exits_verdict:-}" = ok ] || sed 's/^/  /' "$work/exits.log"
[ "$strict" -eq 1 ] && [ "$missed" -ne 0 ] && exit 1
exit 0
