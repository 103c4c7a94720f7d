#!/usr/bin/env bash
# GVV30 idling on its map in a real terminal: xterm as a VT340 on its own
# Xvfb, the map as sixel images and, beside it, as half blocks
# (--terminal-pixels=no), at 80 x 24 and 300 x 90 cells of 6 x 13 pixels.
# For each: processor use over SPAN seconds (a percentage of one core) and
# the bytes a second written to the terminal (the process's write count).
#   bench/terminal_pixels_idle.sh BUILD_DIR [SPAN]
set -euo pipefail
build=$(cd "${1:?usage: terminal_pixels_idle.sh BUILD_DIR [SPAN]}" && pwd)
span=${2:-60}
work=$(mktemp -d)
pids=""
xvfb_pid=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/process_counts.sh"

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

declare -A pid
runs=""
for size in 80x24 300x90; do
    for mode in auto no; do
        r=$size-$mode
        mkdir -p "$work/$r"
        # The program writes its process id where the measuring finds it.
        xterm -ti vt340 -fn 6x13 -b 2 -bw 0 -geometry "$size+0+0" -xrm 'XTerm*maxGraphicSize: 2000x2000' +sb \
            -e sh -c "echo \$\$ >$work/$r/pid; exec $build/GVV30 --display=terminal --terminal-pixels=$mode --clock=2024-06-15T12:00:00 --dir=$work/$r 2>$work/$r/err" &
        pids+=" $!"
        runs+=" $r"
    done
done
sleep 8  # start-up and the first maps
declare -A cpu0 bytes0
for r in $runs; do
    pid[$r]=$(cat "$work/$r/pid")
    cpu0[$r]=$(cpu_ns "${pid[$r]}")
    bytes0[$r]=$(written "${pid[$r]}")
done
sleep "$span"
echo
echo "== GVV30 idle on the map in xterm -ti vt340 (6 x 13 cells), over $span s"
printf '%-28s %14s %16s\n' "" "idle CPU" "bytes a second"
for r in $runs; do
    p=${pid[$r]}
    cpu=$(awk -v t=$(($(cpu_ns "$p") - ${cpu0[$r]})) -v s="$span" 'BEGIN {printf "%.3f %%", 100 * t / 1e9 / s}')
    rate=$(awk -v b=$(($(written "$p") - ${bytes0[$r]})) -v s="$span" 'BEGIN {printf "%.0f", b / s}')
    label="${r%-*} $([ "${r#*-}" = auto ] && echo sixel || echo "half blocks")"
    printf '%-28s %14s %16s\n' "$label" "$cpu" "$rate"
done
