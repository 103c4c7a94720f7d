#!/usr/bin/env bash
# The performance suite: the Google Benchmark programs (gv_bench), then for
# GVV30 and GVC30 the processor use while idling on the map for SPAN seconds
# (default 60) in the window (on Xvfb unless DISPLAY is set) and in the
# terminal (tmux), the peak resident memory of those runs, the start-up time
# to the first finished map (headless) and the time from a key typed into the
# window to the changed picture. Prints a table of the figures.
#   bench/run_bench.sh BENCH_BUILD_DIR [SPAN]
set -euo pipefail
build=$(cd "${1:?usage: run_bench.sh BUILD_DIR [SPAN]}" && pwd)
span=${2:-60}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    tmux kill-session -t gv-bench-GVV30 2>/dev/null || true
    tmux kill-session -t gv-bench-GVC30 2>/dev/null || true
    for pid in ${window_pids:-}; do kill "$pid" 2>/dev/null || true; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
tick=$(getconf CLK_TCK)

echo "== Google Benchmark (gv_bench)"
"$build/gv_bench" --benchmark_min_time=0.2 2>&1 | grep -v '^\*\*\*'

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Start-up to the first finished map: a headless run whose only script line
# is carried out at the first idle point, when the map is complete.
startup_ms() {  # startup_ms PROGRAM
    local dir="$work/startup-$(basename "$1")"
    mkdir -p "$dir/work"
    printf 'text t.txt\n' >"$dir/s.txt"
    for _ in 1 2 3 4 5 6 7; do
        rm -f "$dir/work/"*
        local a b
        a=$(now_ms)
        (cd "$dir" && "$1" --display=headless --dir="$dir/work" --clock=2024-06-15T12:00:00 --script="$dir/s.txt")
        b=$(now_ms)
        echo $((b - a))
    done | median
}

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number and writes it out.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$work/display")"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
fi

declare -A terminal_pid window_pid
window_pids=""
for program in GVV30 GVC30; do
    mkdir -p "$work/$program/terminal" "$work/$program/window"
    tmux new-session -d -s "gv-bench-$program" -x 200 -y 70 \
        "exec $build/$program --display=terminal --dir=$work/$program/terminal 2>$work/$program/terminal.err"
    terminal_pid[$program]=$(tmux list-panes -t "gv-bench-$program" -F '#{pane_pid}')
    "$build/$program" --display=window --dir="$work/$program/window" >/dev/null 2>"$work/$program/window.err" &
    window_pid[$program]=$!
    window_pids+=" $!"
done
sleep 5  # start-up and the first maps
for program in GVV30 GVC30; do
    for where in terminal window; do
        if [ $where = terminal ]; then pid=${terminal_pid[$program]}; else pid=${window_pid[$program]}; fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$program in the $where ended early:" >&2
            cat "$work/$program/$where.err" >&2
            exit 1
        fi
    done
done
declare -A before
for program in GVV30 GVC30; do
    before[$program-terminal]=$(cpu_ticks "${terminal_pid[$program]}")
    before[$program-window]=$(cpu_ticks "${window_pid[$program]}")
done
sleep "$span"
declare -A idle peak
for program in GVV30 GVC30; do
    for where in terminal window; do
        if [ $where = terminal ]; then pid=${terminal_pid[$program]}; else pid=${window_pid[$program]}; fi
        idle[$program-$where]=$(awk -v t=$(($(cpu_ticks "$pid") - ${before[$program-$where]})) -v hz="$tick" -v s="$span" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')
        peak[$program-$where]=$(peak_kb "$pid")
    done
done

# Key to screen in the window: the time from typing M (the option panel of
# GVV30, drawn in; typed again, the whole map redrawn) to the first picture
# of the window that differs, found by taking pictures with xwd as fast as
# it can (each about a few milliseconds: that is the resolution).
window_hash() { xwd -silent -id "$1" 2>/dev/null | md5sum | cut -c1-32; }
latency_ms() {  # latency_ms WINDOW_ID KEY
    local a b old
    xdotool windowfocus --sync "$1"
    old=$(window_hash "$1")
    a=$(now_ms)
    xdotool key "$2"
    while [ "$(window_hash "$1")" = "$old" ]; do
        [ $(($(now_ms) - a)) -gt 5000 ] && break
    done
    b=$(now_ms)
    echo $((b - a))
}
# Alone on the screen: xwd takes what is visible, and the windows overlap.
kill "${window_pid[GVC30]}"
window=$(xdotool search --pid "${window_pid[GVV30]}" | head -1)
panel=() redraw=()
for _ in 1 2 3 4 5 6 7 8 9; do
    panel+=("$(latency_ms "$window" m)")
    sleep 0.5
    redraw+=("$(latency_ms "$window" m)")
    sleep 0.5
done
# What the measuring itself takes: one xdotool call and one picture.
overhead_ms=$(for _ in 1 2 3 4 5 6 7; do
    a=$(now_ms); xdotool getdisplaygeometry >/dev/null; window_hash "$window" >/dev/null; echo $(($(now_ms) - a))
done | median)
panel_ms=$(printf '%s\n' "${panel[@]}" | median)
redraw_ms=$(printf '%s\n' "${redraw[@]}" | median)

vga_start=$(startup_ms "$build/GVV30")
cga_start=$(startup_ms "$build/GVC30")

echo
echo "== Programs (idle over $span s, after 5 s of start-up)"
printf '%-44s %12s %12s\n' "" GVV30 GVC30
printf '%-44s %11s%% %11s%%\n' "idle CPU, window (of one core)" "${idle[GVV30-window]}" "${idle[GVC30-window]}"
printf '%-44s %11s%% %11s%%\n' "idle CPU, terminal in tmux (of one core)" "${idle[GVV30-terminal]}" "${idle[GVC30-terminal]}"
printf '%-44s %9s KB %9s KB\n' "peak RSS, window" "${peak[GVV30-window]}" "${peak[GVC30-window]}"
printf '%-44s %9s KB %9s KB\n' "peak RSS, terminal" "${peak[GVV30-terminal]}" "${peak[GVC30-terminal]}"
printf '%-44s %9s ms %9s ms\n' "start-up to the first finished map (headless)" "$vga_start" "$cga_start"
printf '%-44s %9s ms %12s\n' "key to screen, window: M shows the panel" "$panel_ms" "-"
printf '%-44s %9s ms %12s\n' "key to screen, window: M again, full redraw" "$redraw_ms" "-"
printf '%-44s %9s ms %12s\n' "  of which measuring (xdotool + one xwd)" "$overhead_ms" "-"
