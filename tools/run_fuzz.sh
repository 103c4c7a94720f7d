#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (build dir build-fuzz/)
# and runs each for FUZZ_SECONDS seconds (default 60), seeded from data/.
# Prints one line per target; exits 1 when any target found a crash (its
# reproducer is kept under build-fuzz/findings/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGV_FUZZ=ON -DGV_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target gv_fuzz_targets >/dev/null

# Seeds: the shipped files each target reads, plus a few hand-made lines.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
seed() {  # seed TARGET NAME [FILE...]: a corpus file from a prefix and files
    local target=$1 name=$2 prefix=$3
    shift 3
    mkdir -p "$seeds/$target"
    { printf "$prefix"; cat "$@" 2>/dev/null || true; } > "$seeds/$target/$name"
}
seed settings_fuzz vga '\x00' data/GVV30.DAT; printf '\xff' >> "$seeds/settings_fuzz/vga"; cat data/HLITEV30.DAT >> "$seeds/settings_fuzz/vga"
seed settings_fuzz cga '\x01' data/GVC30.DAT; printf '\xff' >> "$seeds/settings_fuzz/cga"; cat data/HLITEC30.DAT >> "$seeds/settings_fuzz/cga"
seed line_entry_fuzz numbers '\x03' /dev/null; printf '41,30, -81.5e1' >> "$seeds/line_entry_fuzz/numbers"
seed line_entry_fuzz text '\x0b' /dev/null; printf '40.7, 74, New York' >> "$seeds/line_entry_fuzz/text"
seed format_fuzz panel '' /dev/null; printf '+##.## & ###,###.#\x03\x00\x00\x00\x00\x00\x00\xf0?' >> "$seeds/format_fuzz/panel"
seed script_fuzz basic '' /dev/null; printf 'key C\nline 41,30\nwait 2.5 # turn\nmouse 100 200\nshot a.png\ntext a.txt\nexpect MENU\nkey PGDN\n' >> "$seeds/script_fuzz/basic"
seed memory_image_fuzz cga '\x01' data/MAPC30.DAT
seed memory_image_fuzz plane '\x02' data/NATMAP.BLU
seed random_access_fuzz gazetteer '\x3e' data/GAZ30.DAT
seed random_access_fuzz help '\x50' data/HELPV30.DAT
seed zone_lines_fuzz shipped '' data/V30TZDR.DAT
seed batch_fuzz elevation '' data/COPYM1.BAT
seed batch_fuzz natural '' data/COPYM2.BAT
seed batch_fuzz others '' /dev/null; printf '@ECHO OFF\r\nREM x\r\n:label\r\nDEL TEMP*.*\r\nCOPY NATMAP.BLU A.B\r\nCOPYM1\r\n' >> "$seeds/batch_fuzz/others"
seed zone_outlines_fuzz shipped '\x80\x80\x80\x80\x80\x80\x80\x80' data/V30TZDET.DAT
seed part_hour_zones_fuzz shipped '\x80\x80\x80\x80\x80\x80\x80\x80' data/V30TZFR.DAT
seed twilight_choice_fuzz choices '' /dev/null; printf '2\r\n' >> "$seeds/twilight_choice_fuzz/choices"
seed row_latitudes_fuzz shipped '\x10\x01\x10\x01\x05' data/MSLOOKUP.DAT
seed terminal_input_fuzz keys '\x03' /dev/null; printf 'aZ\r\x7f\x1b[A\x1b[1;2B\x1bOH\x1b[5~\x1b[6;2~\xc3\xa9\x1b' >> "$seeds/terminal_input_fuzz/keys"
seed terminal_input_fuzz mouse '\x05' /dev/null; printf '\x1b[<0;11;3M\x1b[<32;12;4M\x1b[<0;12;4m\x1b[<64;1;1M\x1b[<65;80;24M\x1b[<0;2147483647;3M' >> "$seeds/terminal_input_fuzz/mouse"
seed terminal_input_fuzz answers '\x07' /dev/null; printf 'a\x1b_Gi=31;OK\x1b\\\x1b[6;13;6t\x1b[?2;0;1000;1000S\x1b[?63;1;4c\x1bPq\x1b' >> "$seeds/terminal_input_fuzz/answers"
seed system_zone_fuzz berlin 'Fuzz/Zone\xffTZif2' /dev/null; { head -c 83 /dev/zero; printf '\nCET-1CEST,M3.5.0,M10.5.0/3\n\xffDE\t+5230+01322\tFuzz/Zone\n\xffL Fuzz/Zone Old/Zone\n'; } >> "$seeds/system_zone_fuzz/berlin"
seed web_messages_fuzz keys '' /dev/null; printf '\x01a' >> "$seeds/web_messages_fuzz/keys"
seed web_messages_fuzz pointer '' /dev/null; printf '\x03\x00\x80\xff\x7f\x01' >> "$seeds/web_messages_fuzz/pointer"
seed window_placement_fuzz placed '' /dev/null; printf '1000,750,0,101,70\r\n' >> "$seeds/window_placement_fuzz/placed"
seed window_placement_fuzz full '' /dev/null; printf '868,651,1\r\n' >> "$seeds/window_placement_fuzz/full"

mkdir -p "$build/findings"
# One target a core at a time; each prints its line when it ends.
run_one() {
    local program=$1 name corpus log runs
    name=$(basename "$program")
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    log="$build/findings/$name.log"
    # Large shipped files are seeds too: no length cap below the biggest seed.
    if "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=400000 \
        -artifact_prefix="$build/findings/$name-" -print_final_stats=1 \
        "$corpus" "$seeds/$name" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz $name: ok, $runs inputs in ${seconds} s"
    else
        echo "fuzz $name: FAILED, see $log"
        grep -m3 -E 'ERROR|runtime error|deadly signal|timeout|what\(\)' "$log" | sed 's/^/    /' || true
        return 1
    fi
}
pids=()
failed=0
for program in "$build"/fuzz/*_fuzz; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
    run_one "$program" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
