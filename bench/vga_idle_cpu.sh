#!/usr/bin/env bash
# Processor use of GVV30 idling on its map, in the terminal (tmux) and in the
# window (Xvfb when no display is named): CPU time of the process over a span
# of wall time, as a percentage of one core.
#   bench/vga_idle_cpu.sh [BUILD_DIR] [SECONDS] [COLUMNSxROWS of the terminal, 160x60]
set -euo pipefail
build=${1:-build}
span=${2:-60}
terminal_size=${3:-160x60}
program=$(realpath "$build/GVV30")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tick=$(getconf CLK_TCK)
# A tmux server of its own, so that runs at once never meet.
tmux_socket="gv-idle-cpu-$$"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() {  # name pid
    sleep 5  # start-up and the first map
    local a b
    a=$(cpu_ticks "$2")
    sleep "$span"
    b=$(cpu_ticks "$2")
    awk -v n="$1" -v t=$((b - a)) -v hz="$tick" -v s="$span" \
        'BEGIN { printf "%-9s %.2f%% of a core over %d s\n", n, 100 * t / hz / s, s }'
}

mkdir -p "$work/terminal" "$work/window"
tmux -L "$tmux_socket" new-session -d -s gv-idle-cpu -x "${terminal_size%x*}" -y "${terminal_size#*x}" "exec $program --display=terminal --dir=$work/terminal"
terminal_pid=$(tmux -L "$tmux_socket" list-panes -t gv-idle-cpu -F '#{pane_pid}')
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:97
    sleep 1
fi
"$program" --display=window --dir="$work/window" >/dev/null 2>&1 &
window_pid=$!

measure terminal "$terminal_pid" &
terminal_measure=$!
measure window "$window_pid" &
window_measure=$!
wait "$terminal_measure" "$window_measure"

tmux -L "$tmux_socket" kill-server
kill "$window_pid"
[ -n "$xvfb_pid" ] && kill "$xvfb_pid"
