// The astronomy engine's costs: one ephemeris update (an ordinary day, the
// same through UpdateEphemeris, and a polar day that walks back 36 days), the almanac's extra values (season
// search included) and a whole solunar month.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/instant_ephemeris.h"
#include "astro/solunar.h"
#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "support/headless_machine.h"

namespace {

const Observer newYork{40.7f, 74.0f, 5, 1, 5.0f / 24};

void BM_EphemerisUpdate(benchmark::State& state) {
    for (auto _ : state) {
        const InstantEphemeris now = ComputeEphemeris({1990, 6, 21, 12}, newYork);
        benchmark::DoNotOptimize(now.sun.declinationDeg);
        benchmark::DoNotOptimize(now.moon.phasePercent);
    }
}
BENCHMARK(BM_EphemerisUpdate);

// The same through the program's own entry point: clock reading included.
void BM_UpdateEphemeris(benchmark::State& state) {
    HeadlessMachine machine(FileSystem(".", "."), ClockSeconds("1990-06-21T12:30:00"));
    ProgramState program;
    program.observer.latitude.decimal = newYork.latitudeDeg;
    program.observer.longitude.decimal = newYork.longitudeDeg;
    program.observer.zone = newYork.zoneHours;
    program.observer.dstFlag = newYork.dstFlag;
    for (auto _ : state) {
        UpdateEphemeris(machine, program);
        benchmark::DoNotOptimize(program.sky.sun.declinationDeg);
    }
}
BENCHMARK(BM_UpdateEphemeris);

void BM_EphemerisUpdatePolarWalkBack(benchmark::State& state) {
    for (auto _ : state) {
        const InstantEphemeris now = ComputeEphemeris({1990, 6, 21, 12}, {70, 0, 0, 0});
        benchmark::DoNotOptimize(now.sunrise.previous);
    }
}
BENCHMARK(BM_EphemerisUpdatePolarWalkBack);

void BM_AlmanacValues(benchmark::State& state) {
    const double almanacJulianDate = JulianDateFromCalendar(21 + 16.5 / 24, 6, 1990);
    for (auto _ : state) {
        const AlmanacValues values = ComputeAlmanacValues(1990, 40.7f, almanacJulianDate);
        benchmark::DoNotOptimize(values.season.daysUntilNextSeason);
        benchmark::DoNotOptimize(values.distances.moon.distanceMiles);
    }
}
BENCHMARK(BM_AlmanacValues);

void BM_SolunarMonth(benchmark::State& state) {
    for (auto _ : state) {
        const int days = MonthLength(7, 1990);
        for (int d = 1; d <= days; ++d) {
            SolunarDay day = ComputeSolunarDay(static_cast<float>(d), 7, 1990, newYork);
            benchmark::DoNotOptimize(day);
        }
    }
}
BENCHMARK(BM_SolunarMonth);

}  // namespace
