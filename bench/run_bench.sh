#!/usr/bin/env bash
# The performance suite, every figure beside its floor or its peer in the
# same run:
#   - gv_bench (Google Benchmark, 7 repetitions) and the table of its targets
#     as ratios against the floor kernels (bench/bench_table.py);
#   - a headless GVV30 run that starts, draws the map and writes one PNG,
#     against xplanet writing a 640 x 480 PNG (the two alternating, median of
#     15), and the peak memory of both;
#   - idle processor use and wake-ups a second over SPAN seconds (default 60)
#     of GVV30 and GVC30 in a window and in a terminal, and of sunclock in a
#     window, with their peak memory (the map windows at 1920 x 1440); beside
#     them GVV30's window at 640 x 480
#     (on a second, smaller screen), sunclock showing its map, and bare SDL2
#     windows of both sizes (bench/sdl_window_floor.cpp), SDL2's own floor;
#   - headless scripts of N shots at N different hours (N = 1, 10, 100, 1000):
#     time per shot and peak memory.
# Each run has its own two Xvfb servers (free display numbers they pick
# themselves) and its own tmux server, so two runs never meet.
#   bench/run_bench.sh BENCH_BUILD_DIR [SPAN]
set -euo pipefail
build=$(cd "${1:?usage: run_bench.sh BUILD_DIR [SPAN]}" && pwd)
span=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
tmux_socket="gv-bench-$$-$(basename "$work")"
xvfb_pids=""
program_pids=""
cleanup() {
    tmux -L "$tmux_socket" kill-server 2>/dev/null || true
    for pid in $program_pids; do kill "$pid" 2>/dev/null || true; done
    # The programs write their files as they end: wait for them before removing their folders.
    for pid in $program_pids; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    done
    for pid in $xvfb_pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The wall clock in nanoseconds, into REPLY: a $(...) around it would fork a
# subshell, whose start and end land inside what is timed (about 1 ms).
now_ns() { REPLY="${EPOCHREALTIME/./}000"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
source "$here/process_counts.sh"

# Starts an Xvfb of the given screen size on a free display, named in $started_display.
start_xvfb() {
    local name="$work/display-$1"
    Xvfb -displayfd 3 -screen 0 "$1"x24 -nolisten tcp 3>"$name" >/dev/null 2>&1 &
    xvfb_pids+=" $!"
    for _ in $(seq 100); do [ -s "$name" ] && break; sleep 0.05; done
    for _ in $(seq 50); do DISPLAY=":$(cat "$name")" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    started_display=":$(cat "$name")"
}
# The main screen holds the map windows at 1920 x 1440 (three times the
# frame); the small one holds GVV30's only at 640 x 480, the size nearest
# sunclock's map.
start_xvfb 2048x1536
DISPLAY=$started_display
start_xvfb 1024x768
small_display=$started_display
export DISPLAY SDL_AUDIODRIVER=dummy
echo "Xvfb on $DISPLAY and $small_display, tmux server $tmux_socket"

echo "== Google Benchmark (gv_bench, median of 7 repetitions)"
"$build/gv_bench" --benchmark_min_time=0.2 --benchmark_repetitions=7 --benchmark_display_aggregates_only=true \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json 2>&1 | grep -v '^\*\*\*' | grep -v '_mean \|_stddev \|_cv '
echo
echo "== Targets against their floors (same run)"
python3 "$here/bench_table.py" "$work/bench.json"

# A headless run to one PNG, against xplanet making one, alternating.
mkdir -p "$work/png/work" "$work/xplanet"
printf 'shot %s\n' "$work/png/map.png" >"$work/png/script.txt"
ours=("$build/GVV30" --display=headless --dir="$work/png/work" --clock=2024-06-15T12:00:00 --script="$work/png/script.txt")
theirs=(xplanet -num_times 1 -output "$work/xplanet/out.png" -geometry 640x480 -projection rectangular)
ms_between() { awk -v a="$1" -v b="$2" -v n="${3:-1}" 'BEGIN {printf "%.2f", (b - a) / 1e6 / n}'; }
time_ms() {
    local a
    now_ns
    a=$REPLY
    "$@" >/dev/null 2>&1 || return 1
    now_ns
    ms_between "$a" "$REPLY"
    echo
}
# xplanet now and then dies of a segmentation fault while an X display is
# set (about 1 run in 10 here): a failed run of the peer is run again, where
# a failed run of ours ends the bench.
time_peer_ms() { until time_ms "$@"; do echo "peer failed; run again" >&2; done; }
peak_of() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
: >"$work/ours.ms"
: >"$work/theirs.ms"
for _ in $(seq 15); do
    time_ms "${ours[@]}" >>"$work/ours.ms"
    time_peer_ms "${theirs[@]}" >>"$work/theirs.ms"
done
ours_ms=$(median <"$work/ours.ms")
theirs_ms=$(median <"$work/theirs.ms")
ours_peak=$(for _ in 1 2 3; do peak_of "${ours[@]}"; done | median)
theirs_peak=$(for _ in 1 2 3; do peak_of "${theirs[@]}"; done | median)

# N shots at N different hours, headless.
declare -A shots_ms shots_peak
for n in 1 10 100 1000; do
    mkdir -p "$work/shots$n/work"
    for _ in $(seq "$n"); do printf 'wait 3600\nshot %s\n' "$work/shots$n/s.png"; done >"$work/shots$n/script.txt"
    run=("$build/GVV30" --display=headless --dir="$work/shots$n/work" --clock=2024-06-15T12:00:00 --script="$work/shots$n/script.txt")
    now_ns
    a=$REPLY
    shots_peak[$n]=$(peak_of "${run[@]}")
    now_ns
    b=$REPLY
    shots_ms[$n]=$(ms_between "$a" "$b" "$n")
done

# Idle: the maps in windows and terminals, sunclock in a window.
declare -A pid
for program in GVV30 GVC30; do
    mkdir -p "$work/$program/terminal" "$work/$program/window"
    tmux -L "$tmux_socket" new-session -d -s "$program" -x 200 -y 70 \
        "exec $build/$program --display=terminal --dir=$work/$program/terminal 2>$work/$program/terminal.err"
    pid[$program-terminal]=$(tmux -L "$tmux_socket" list-panes -t "$program" -F '#{pane_pid}')
    # The window opens where its placement file says: 1920 x 1440 at the screen's corner.
    printf '1920,1440,0,0,0\r\n' >"$work/$program/window/${program}WIN.DAT"
    "$build/$program" --display=window --dir="$work/$program/window" >/dev/null 2>"$work/$program/window.err" &
    pid[$program-window]=$!
    program_pids+=" $!"
done
mkdir -p "$work/GVV30/window640"
printf '640,480,0,0,0\r\n' >"$work/GVV30/window640/GVV30WIN.DAT"
DISPLAY=$small_display "$build/GVV30" --display=window --dir="$work/GVV30/window640" >/dev/null 2>"$work/GVV30/window640.err" &
pid[GVV30-window640]=$!
program_pids+=" $!"
# sunclock as it starts (its clock window), and showing its map window.
mkdir -p "$work/sunclock"
sunclock >/dev/null 2>"$work/sunclock/window.err" &
pid[sunclock-window]=$!
DISPLAY=$small_display sunclock -map >/dev/null 2>"$work/sunclock/map.err" &
pid[sunclock-map]=$!
program_pids+=" ${pid[sunclock-window]} ${pid[sunclock-map]}"
sleep 5  # start-up and the first maps
# Width and height of the first window found by xdotool's search arguments.
window_size() {
    local window
    window=$(xdotool search --sync "$@" 2>/dev/null | head -1)
    xdotool getwindowgeometry "$window" | awk '/Geometry:/ {split($2, size, "x"); print size[1], size[2]; exit}'
}
read -r ours_width ours_height < <(window_size --pid "${pid[GVV30-window]}")
read -r sunclock_width sunclock_height < <(window_size --class sunclock)
read -r map_width map_height < <(DISPLAY=$small_display window_size --class sunclock)
# Bare SDL2 windows of the sizes GVV30's windows opened at: SDL2's own floor.
mkdir -p "$work/floor"
"$build/sdl_window_floor" "$ours_width" "$ours_height" >/dev/null 2>"$work/floor/window.err" &
pid[floor-window]=$!
program_pids+=" $!"
DISPLAY=$small_display "$build/sdl_window_floor" 640 480 >/dev/null 2>"$work/floor/window640.err" &
pid[floor-window640]=$!
program_pids+=" $!"
sleep 2
runs="GVV30-window GVV30-window640 GVV30-terminal GVC30-window GVC30-terminal sunclock-window sunclock-map floor-window floor-window640"
declare -A cpu0 wake0 idle wake peak
for r in $runs; do
    if ! kill -0 "${pid[$r]}" 2>/dev/null; then
        echo "$r ended early:" >&2
        cat "$work/${r%-*}/${r#*-}.err" 2>/dev/null >&2
        exit 1
    fi
    cpu0[$r]=$(cpu_ns "${pid[$r]}")
    wake0[$r]=$(wakeups "${pid[$r]}")
done
sleep "$span"
for r in $runs; do
    p=${pid[$r]}
    idle[$r]=$(awk -v t=$(($(cpu_ns "$p") - ${cpu0[$r]})) -v s="$span" 'BEGIN {printf "%.3f", 100 * t / 1e9 / s}')
    wake[$r]=$(awk -v w=$(($(wakeups "$p") - ${wake0[$r]})) -v s="$span" 'BEGIN {printf "%.1f", w / s}')
    peak[$r]=$(peak_kb "$p")
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo
echo "== Whole programs (same run; windows: GVV30 $ours_width x $ours_height, sunclock $sunclock_width x $sunclock_height)"
printf '%-48s %14s %14s %10s %s\n' "" ours peer ratio target
printf '%-48s %11s ms %11s ms %10s %s\n' "headless start, map, one PNG (median of 15)" "$ours_ms" "$theirs_ms" \
    "$(ratio "$theirs_ms" "$ours_ms")x" ">= 30x faster than xplanet"
printf '%-48s %11s KB %11s KB %10s %s\n' "peak RSS of that run" "$ours_peak" "$theirs_peak" "" "<= 6144 KB"
for program in GVV30 GVC30; do
    for where in window terminal; do
        r=$program-$where
        printf '%-48s %12s %% %12s %% %10s %s\n' "idle CPU, $program $where over $span s" "${idle[$r]}" \
            "${idle[sunclock-window]}" "" "<= 0.05 % (peer: sunclock)"
        printf '%-48s %14s %14s %10s %s\n' "wake-ups a second, $program $where" "${wake[$r]}" \
            "${wake[sunclock-window]}" "" "1"
        printf '%-48s %11s KB %11s KB %10s %s\n' "peak RSS, $program $where" "${peak[$r]}" "${peak[sunclock-window]}" \
            "$(ratio "${peak[$r]}" "${peak[sunclock-window]}")" "window <= 2 x sunclock"
    done
done
echo
echo "== Map windows against sunclock's map window ($map_width x $map_height) and SDL2's floor"
printf '%-48s %14s %14s %10s\n' "" ours "sunclock map" ratio
for r in GVV30-window GVV30-window640 floor-window floor-window640; do
    case $r in
        GVV30-window) what="GVV30 window, $ours_width x $ours_height" ;;
        GVV30-window640) what="GVV30 window, 640 x 480" ;;
        floor-window) what="bare SDL2 window, $ours_width x $ours_height" ;;
        floor-window640) what="bare SDL2 window, 640 x 480" ;;
    esac
    printf '%-48s %12s %% %12s %%\n' "idle CPU, $what" "${idle[$r]}" "${idle[sunclock-map]}"
    printf '%-48s %14s %14s\n' "wake-ups a second, $what" "${wake[$r]}" "${wake[sunclock-map]}"
    printf '%-48s %11s KB %11s KB %10s\n' "peak RSS, $what" "${peak[$r]}" "${peak[sunclock-map]}" \
        "$(ratio "${peak[$r]}" "${peak[sunclock-map]}")"
done
printf '%-48s %11s KB %14s %10s %s\n' "GVV30 window above the bare SDL2 window" \
    "$((peak[GVV30-window] - peak[floor-window]))" "" "" "<= 4096 KB"
printf '%-48s %11s KB %14s %10s %s\n' "GVV30 window 640 x 480 above the bare one" \
    "$((peak[GVV30-window640] - peak[floor-window640]))" "" "" "<= 4096 KB"
echo
echo "== N shots at N different hours (headless GVV30, one process)"
printf '%-8s %16s %14s\n' N "ms a shot" "peak RSS"
for n in 1 10 100 1000; do printf '%-8s %16s %11s KB\n' "$n" "${shots_ms[$n]}" "${shots_peak[$n]}"; done
echo
# The web display with one page in headless Chromium (bench/web_idle.py).
/usr/bin/python3 "$here/web_idle.py" "$build" 30

# The map in a real terminal, as sixel images and as half blocks.
bash "$here/terminal_pixels_idle.sh" "$build" "$span"
