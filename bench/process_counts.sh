# What the benchmarks count of a running process, by its id; sourced by the
# bench scripts, which set $work (a scratch folder of theirs).
tick=$(getconf CLK_TCK)
# Processor time of every thread in nanoseconds, from the scheduler's own
# count (schedstat); from the 10 ms ticks of /proc/PID/stat where it keeps none.
cpu_ns() {
    if cat /proc/"$1"/task/*/schedstat >"$work/schedstat" 2>/dev/null; then
        awk '{n += $1} END {printf "%.0f\n", n}' "$work/schedstat"
    else
        awk -v hz="$tick" '{printf "%.0f\n", ($14 + $15) * 1e9 / hz}' "/proc/$1/stat"
    fi
}
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
# Context switches of every thread: each is the process going to sleep and waking.
wakeups() { cat /proc/"$1"/task/*/status | awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n}'; }
# Bytes the process wrote (to its terminal, its files, its sockets).
written() { awk '/^wchar/ {print $2}' "/proc/$1/io"; }
