#!/usr/bin/env bash
# Leaves GVV30 and GVC30 on the map for SOAK_DAYS simulated days (default 10)
# on the virtual clock, headless, with option keys, brightness changes, mouse
# moves and visits to the menu along the way, and checks against a reference
# run and a fresh start at the final instant. The reference run has the same
# script, line for line, with every wait shortened so that it lasts one
# simulated hour: the parsed script and the keys are the same in both, so
# only the program itself can make the long run larger.
#   - peak resident memory no more than SOAK_RSS_SLACK_KB (default 1024) above
#     the reference run's;
#   - no more open file handles at its end than the reference run has at its
#     end (the least seen in the last quarter of each run's samples: a file
#     the map opens for a moment is not a leak, a leaked one stays open);
#   - the scratch files in the working directory the same names and sizes;
#   - the final screen (picture and text) the same as a fresh start's.
# Usage: run_soak.sh BUILD_DIR (holding GVV30 and GVC30). Prints one line per
# edition; exits 1 when a check fails (the runs are kept under BUILD_DIR/soak/).
set -euo pipefail
build=$(cd "${1:?usage: run_soak.sh BUILD_DIR}" && pwd)
days=${SOAK_DAYS:-10}
slack=${SOAK_RSS_SLACK_KB:-1024}
root="$build/soak"
start=2024-06-15T00:00:02
# The sanitizer's quarantine of freed memory would look like growth.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=0:thread_local_quarantine_size_kb=0}

# One hour on the VGA map: 3600 seconds of waits with keys between them.
vga_hour() {  # vga_hour HOUR
    local h=$1
    local x=$((70 + (h * 37) % 560)) y=$((50 + (h * 53) % 390))
    cat <<SCRIPT
wait 600
key UP
wait 300
key DOWN
wait 300
mouse $x $y
key L
wait 300
mouse $((x / 2 + 66)) $((y / 2 + 48))
wait 300
key L
wait 300
key T
wait 60
key T
wait 60
key C
wait 60
key C
wait 60
key M
wait 30
key M
wait 30
key 2
wait 300
key 1
wait 300
key E
wait 20
key SPACE
wait 280
key ESC
key P
wait 300
SCRIPT
}

cga_hour() {
    cat <<SCRIPT
wait 1800
key ESC
key P
wait 1800
SCRIPT
}

# Runs PROGRAM headless in DIR/work from CLOCK with DIR/script.txt; writes
# DIR/peak_kb (peak resident memory) and DIR/fds (open descriptors seen, one
# sample a line).
measured_run() {  # measured_run PROGRAM DIR CLOCK
    local program=$1 dir=$2 clock=$3 pid child
    : >"$dir/fds"
    ( cd "$dir" && exec /usr/bin/time -f %M -o "$dir/peak_kb" "$program" --display=headless \
        --dir="$dir/work" --clock="$clock" --script="$dir/script.txt" ) >"$dir/out.txt" 2>"$dir/err.txt" &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        # The run may end between the test and the read: no sample then.
        child=$(cat "/proc/$pid/task/$pid/children" 2>/dev/null | awk '{print $1}' || true)
        if [ -n "$child" ]; then
            ls "/proc/$child/fd" 2>/dev/null | wc -l >>"$dir/fds" || true
        fi
        sleep 0.05
    done
    if ! wait "$pid"; then
        echo "  $(basename "$program") in $dir failed:" >&2
        tail -5 "$dir/err.txt" >&2
        return 1
    fi
}

# The least open descriptors in the last quarter of a run's samples.
settled_fds() { awk '$1 > 0 {a[n++] = $1} END {m = 1e9; for (i = int(3 * n / 4); i < n; i++) if (a[i] < m) m = a[i]; print (n ? m : 0)}' "$1"; }
most_fds() { sort -n "$1" | tail -1; }

fresh_dir() {  # fresh_dir DIR SETTINGS_NAME SETTINGS LOCATIONS_NAME
    rm -rf "$1"
    mkdir -p "$1/work"
    printf '%s\n' "$3" >"$1/work/$2"
    printf '0\n' >"$1/work/$4"
}

soak_edition() {  # soak_edition PROGRAM SETTINGS_NAME SETTINGS LOCATIONS_NAME HOUR_FUNCTION
    local program=$1 name
    name=$(basename "$program")
    local base="$root/$name"
    local hours=$((24 * days)) h
    local end
    end=$(date -u -d "${start/T/ } UTC + $days days" +%Y-%m-%dT%H:%M:%S)

    fresh_dir "$base/long" "$2" "$3" "$4"
    { echo "wait 1"; for ((h = 0; h < hours; h++)); do $5 "$h"; done; echo "shot end.png"; echo "text end.txt"; } \
        >"$base/long/script.txt"
    fresh_dir "$base/hour" "$2" "$3" "$4"
    awk -v hours="$hours" 'NR > 1 && $1 == "wait" {printf "wait %.9g\n", $2 / hours; next} {print}' \
        "$base/long/script.txt" >"$base/hour/script.txt"
    fresh_dir "$base/fresh" "$2" "$3" "$4"
    printf 'wait 1\nshot end.png\ntext end.txt\n' >"$base/fresh/script.txt"

    local t0=$SECONDS
    measured_run "$program" "$base/hour" "$start" &
    local hourPid=$!
    measured_run "$program" "$base/long" "$start" || return 1
    wait "$hourPid" || return 1
    measured_run "$program" "$base/fresh" "$end" || return 1
    local elapsed=$((SECONDS - t0))

    local ok=1 problems=""
    local hourKb longKb hourFds longFds
    hourKb=$(cat "$base/hour/peak_kb"); longKb=$(cat "$base/long/peak_kb")
    hourFds=$(settled_fds "$base/hour/fds"); longFds=$(settled_fds "$base/long/fds")
    if [ "$longKb" -gt $((hourKb + slack)) ]; then ok=0; problems+=" memory grew;"; fi
    # A run too short to be sampled at all has nothing to compare.
    if [ "$hourFds" -gt 0 ] && [ "$longFds" -gt "$hourFds" ]; then ok=0; problems+=" file handles grew;"; fi
    if ! diff <(cd "$base/long/work" && stat -c '%n %s' * | sort) <(cd "$base/fresh/work" && stat -c '%n %s' * | sort) >"$base/scratch.diff"; then
        ok=0; problems+=" scratch files differ (see $base/scratch.diff);"
    fi
    if ! cmp -s "$base/long/end.png" "$base/fresh/end.png"; then ok=0; problems+=" final picture differs from a fresh start;"; fi
    if ! cmp -s "$base/long/end.txt" "$base/fresh/end.txt"; then ok=0; problems+=" final text differs from a fresh start;"; fi
    local verdict=ok
    [ $ok = 1 ] || verdict="FAILED:$problems"
    echo "soak $name: $verdict $days day(s) in ${elapsed} s; peak RSS ${hourKb} KB after the same script in 1 hour, ${longKb} KB after $days day(s); open files at the end $hourFds / $longFds (most $(most_fds "$base/hour/fds") / $(most_fds "$base/long/fds"))"
    [ $ok = 1 ]
}

# Each hour's block must be exactly an hour of waits, so that the final
# instant is known.
for block in vga_hour cga_hour; do
    total=$($block 0 | awk '$1 == "wait" {s += $2} END {print s}')
    [ "$total" = 3600 ] || { echo "soak: $block waits $total seconds, not 3600" >&2; exit 1; }
done

mkdir -p "$root"
failed=0
soak_edition "$build/GVV30" GVV30.DAT "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1" HLITEV30.DAT vga_hour &
vgaPid=$!
soak_edition "$build/GVC30" GVC30.DAT "5,41.5,81.7,41,30,81,42,0,0" HLITEC30.DAT cga_hour || failed=1
wait "$vgaPid" || failed=1
exit $failed
