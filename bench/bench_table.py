#!/usr/bin/env python3
"""The targets of the benchmark run as ratios against their floors.

Reads the JSON of gv_bench (every repetition) and prints, for each figure,
the minimum and median over the repetitions, the floor it is read against in
the same run, the ratio of the medians and the target ratio.
    bench_table.py BENCH.json
"""
import json
import statistics
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def times_ms(report):
    """name -> list of real times in ms, one per repetition."""
    runs = {}
    for b in report["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"]).split("/")[0]
        runs.setdefault(name, []).append(b["real_time"] * UNIT_MS[b["time_unit"]])
    return runs


def main():
    with open(sys.argv[1]) as f:
        runs = times_ms(json.load(f))

    def figure(name):
        t = runs.get(name)
        return (min(t), statistics.median(t)) if t else None

    planes = figure("BM_FloorPlanesToIndices")
    mask = figure("BM_FloorDayMaskBySpans")
    rows = []

    def against(label, name, floor_label, floor, target):
        got = figure(name)
        if not got or not floor:
            rows.append((label, "not measured", floor_label, "", "", target))
            return
        ratio = got[1] / floor[1]
        rows.append((label, "%.3f / %.3f" % got, floor_label, "%.3f / %.3f" % floor, "%.2f" % ratio, target))

    against("RedrawMap", "BM_RedrawMap", "planes -> indices", planes, "<= 5")
    show_floor = (5 * planes[0] + 10 * mask[0], 5 * planes[1] + 10 * mask[1]) if planes and mask else None
    against("ShowMap (hourly recomputation)", "BM_ShowMapRecomputation", "5 planes + 10 mask", show_floor, "<= 1")
    fixed = lambda ms: (ms, ms)
    against("TurnCgaMap", "BM_TurnCgaMap", "0.2 ms", fixed(0.2), "<= 1")
    against("RebuildCgaMap", "BM_RebuildCgaMap", "0.4 ms", fixed(0.4), "<= 1")
    against("key to screen: option panel", "BM_KeyToScreenOptionPanel", "2 ms", fixed(2.0), "<= 1")
    against("key to screen: full redraw", "BM_KeyToScreenFullRedraw", "2 ms", fixed(2.0), "<= 1")

    head = ("figure (ms, min / median)", "ours", "floor or target", "floor", "ratio", "target")
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    for r in [head] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))


if __name__ == "__main__":
    main()
