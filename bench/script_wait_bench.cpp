// A headless `wait 3600` on a screen that shows the running clock, as a
// menu does: the virtual clock moves second by second while the program polls.
#include <benchmark/benchmark.h>

#include "support/headless_machine.h"

namespace {

void BM_ScriptWaitHourOnARunningClock(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessMachine machine(FileSystem(".", "."), ClockSeconds("2024-06-15T12:00:00"), "wait 3600\n");
        try {
            std::string shown;
            while (true) {
                if (machine.PollKey()) continue;
                std::string now = machine.Clock().Read().timeText;
                if (now == shown) continue;
                shown = now;
                machine.Text().Locate(1, 70);
                machine.Text().Print(now);
            }
        } catch (const ScriptStop&) {
        }
    }
}
BENCHMARK(BM_ScriptWaitHourOnARunningClock)->Unit(benchmark::kMillisecond);

}  // namespace
