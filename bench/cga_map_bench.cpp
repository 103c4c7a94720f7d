// The CGA map's refreshes: the five-minute turn (whole-screen puts, the
// daylight paint, the small marks) and the hourly rebuild (ephemeris, the
// hourly layers, the panel and the composition), on the shipped world image.
#include <benchmark/benchmark.h>

#include "cga/cga_map_display.h"
#include "cga/map_composition.h"
#include "core/program_state.h"
#include "platform/dos/memory_image.h"
#include "support/headless_machine.h"

namespace {

struct CgaMapBench {
    CgaMapBench()
        : machine(FileSystem(".", GV_DATA_DIR_FOR_BENCH), ClockSeconds("2024-06-21T10:00:01")), state(Edition::Cga) {
        state.observer.latitude.decimal = 40.7f;
        state.observer.longitude.decimal = 74;
        state.observer.zone = 5;
        machine.SetMode(ScreenMode::Cga);
        LoadMemoryImage(machine.Draw(), machine.Files(), "MAPC30.DAT");
        CopyScreen(machine.Draw(), map.Images().baseMap);
        map.Rebuild(machine, state, machine.Clock().Read());
    }
    HeadlessMachine machine;
    ProgramState state;
    CgaMapDisplay map;
};

void BM_TurnCgaMap(benchmark::State& s) {
    CgaMapBench bench;
    for (auto _ : s) TurnCgaMap(bench.machine.Draw(), bench.state, bench.map.Images());
}
BENCHMARK(BM_TurnCgaMap)->Unit(benchmark::kMicrosecond);

void BM_RebuildCgaMap(benchmark::State& s) {
    CgaMapBench bench;
    const ClockReading now = bench.machine.Clock().Read();
    for (auto _ : s) bench.map.Rebuild(bench.machine, bench.state, now);
}
BENCHMARK(BM_RebuildCgaMap)->Unit(benchmark::kMicrosecond);

}  // namespace
