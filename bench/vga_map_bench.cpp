// The VGA map's heavy steps: the redraw (plane files, turn, overlays, panel),
// the full recomputation behind ShowMap (both also with the twilight bands), the zone finder's computation, and
// a whole start-up of GVV30 up to its first finished map.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/headless_machine.h"
#include "support/temp_dir.h"
#include "vga/map_display.h"
#include "vga/zone_finder.h"

namespace {
namespace fs = std::filesystem;

std::unique_ptr<HeadlessMachine> MakeMachine(const fs::path& workDir) {
    return std::make_unique<HeadlessMachine>(FileSystem(workDir, GV_DATA_DIR_FOR_BENCH), ClockSeconds("2024-06-15T10:20:00"));
}

ProgramState NewYorkObserver() {
    ProgramState state(Edition::Vga);
    state.observer.latitude = {40, 43, false, 40.7167f};
    state.observer.longitude = {74, 0, false, 74};
    state.observer.zone = 5;
    state.observer.dstFlag = 1;
    state.vgaMap.mapOptions = MapOptions{1, 8, 1, 1, 0};
    state.highlighted.locationCount = 1;
    state.highlighted.locations[1] = {51.5f, 0, "London         "};
    return state;
}

// The redraw, and the recomputation an hour later each time (as in the
// program, so that the day mask's plane files change). The map's scratch
// files live only in the machine's memory, so nothing is written between steps.
enum class MapStep {
    Redraw,
    Recomputation
};
void RunMapStep(benchmark::State& bench, MapStep step, TwilightBands bands) {
    TempDir dir;
    auto machine = MakeMachine(dir.WorkDir());
    ProgramState state = NewYorkObserver();
    state.vgaMap.twilightBands = bands;
    MapDisplay display(*machine, state);
    display.SelectMap();
    display.BuildMap();
    for (auto _ : bench) {
        if (step == MapStep::Redraw) {
            display.RedrawMap();
        } else {
            machine->Clock().Advance(3600);
            display.BuildMap();
        }
    }
}
void BM_RedrawMap(benchmark::State& bench) { RunMapStep(bench, MapStep::Redraw, TwilightBands::Off); }
BENCHMARK(BM_RedrawMap)->Unit(benchmark::kMillisecond);
void BM_ShowMapRecomputation(benchmark::State& bench) { RunMapStep(bench, MapStep::Recomputation, TwilightBands::Off); }
BENCHMARK(BM_ShowMapRecomputation)->Unit(benchmark::kMillisecond);

// The same two steps with the twilight bands of key W: Arg 0 off, 1 the grey
// line, 2 all three. The bands are drawn into the day mask at the
// recomputation (and at the key itself), so the redraw loads them ready-made.
void BM_RedrawMapWithTwilight(benchmark::State& bench) {
    RunMapStep(bench, MapStep::Redraw, static_cast<TwilightBands>(bench.range(0)));
}
BENCHMARK(BM_RedrawMapWithTwilight)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
void BM_ShowMapRecomputationWithTwilight(benchmark::State& bench) {
    RunMapStep(bench, MapStep::Recomputation, static_cast<TwilightBands>(bench.range(0)));
}
BENCHMARK(BM_ShowMapRecomputationWithTwilight)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ZoneFinderTokyo(benchmark::State& bench) {
    TempDir dir;
    auto machine = MakeMachine(dir.WorkDir());
    ProgramState state = NewYorkObserver();
    state.observer.latitude.decimal = 35.68f;
    state.observer.longitude.decimal = -139.77f;  // found late: zone 15 is the 21st block
    for (auto _ : bench) {
        FindZoneGraphically(*machine, state.observer);
        benchmark::DoNotOptimize(state.observer.zone);
    }
}
BENCHMARK(BM_ZoneFinderTokyo)->Unit(benchmark::kMillisecond);

// The whole program: start-up, map preparation and the first finished map,
// until the script's shot is taken and the run ends.
void BM_StartUpToFirstMap(benchmark::State& bench) {
    TempDir dir;
    const fs::path script = dir.Root() / "script.txt";
    std::ofstream(script) << "shot " << (dir.Root() / "map.png").string() << "\n";
    const std::string command = std::string("'") + GV_GVV30_PATH_FOR_BENCH + "' --display=headless --dir='" +
                                dir.WorkDir().string() + "' --clock=2024-06-15T10:20:00 --script='" +
                                script.string() + "' >/dev/null 2>&1";
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        bench.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) bench.SkipWithError("GVV30 did not finish its first map");
    }
}
BENCHMARK(BM_StartUpToFirstMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
