// Key to screen inside the program: GVV30's map in a real window of 1920 x
// 1440 (on the X display the bench runs on, which must hold it: smaller
// screens give a smaller window), the M key handed to the machine by a display
// that wraps the window's, and the time until the frame that answers it has
// been handed to the window and shown. The first M draws the option panel
// over the map, the second redraws the whole map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "platform/displays/displays.h"
#include "platform/machine.h"
#include "vga/map_display.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Passes everything to the window; once the map has settled, hands over one
// M key at a time and measures until the next frame has been presented, and
// after the last one hands over ESC so that the map loop ends.
class TimedKeyDisplay final : public Display {
public:
    TimedKeyDisplay(std::unique_ptr<Display> window, int presses) : m_window(std::move(window)), m_presses(presses) {}
    void Present(const Frame& frame) override {
        m_window->Present(frame);
        m_lastPresent = Clock::now();
        if (!m_waiting) return;
        m_waiting = false;
        latenciesSeconds.push_back(std::chrono::duration<double>(m_lastPresent - m_sent).count());
    }
    void CollectInput(InputQueue& input, double maxWaitSeconds) override {
        m_window->CollectInput(input, m_waiting ? 0 : std::min(maxWaitSeconds, 0.02));
        // A quiet spell first: the map drawn, no frame for 150 ms.
        if (m_waiting || Clock::now() - m_lastPresent < std::chrono::milliseconds(150)) return;
        if (m_presses == 0) {
            input.PushKey(Key::Char(Ascii::Escape));
            return;
        }
        --m_presses;
        input.PushKey(Key::Char('M'));
        m_sent = Clock::now();
        m_waiting = true;
    }
    void Restore() override { m_window->Restore(); }
    std::vector<double> latenciesSeconds;  // panel, redraw, panel, redraw, ...

private:
    std::unique_ptr<Display> m_window;
    int m_presses;
    bool m_waiting = false;
    Clock::time_point m_sent, m_lastPresent = Clock::now();
};

void KeyToScreen(benchmark::State& bench, size_t which) {
    if (!GraphicalDisplayNamed()) {
        bench.SkipWithError("no X display (DISPLAY) to open the window on");
        return;
    }
    // A name of its own: an unseeded rand() gives every bench process the same one.
    const fs::path dir = fs::temp_directory_path() / ("gv_key_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::vector<double> latencies;
    try {
        constexpr int presses = 20;
        const WindowMemory large{WindowPlacement{{1920, 1440}, WindowPosition{0, 0}, false}, {}};
        auto timed = std::make_unique<TimedKeyDisplay>(CreateWindowDisplay("GVV30 key bench", large), presses);
        TimedKeyDisplay& keys = *timed;
        Machine machine(std::move(timed), PcClock(PcClock::Source::System, -1), FileSystem(dir, GV_DATA_DIR_FOR_BENCH));
        ProgramState state(Edition::Vga);
        state.observer.latitude.decimal = 40.7167f;
        state.observer.longitude.decimal = 74;
        state.observer.zone = 5;
        state.vgaMap.mapOptions = MapOptions{1, 8, 1, 1, 0};
        MapDisplay map(machine, state);
        map.SelectMap();
        map.ShowMap();
        for (size_t i = which; i < keys.latenciesSeconds.size(); i += 2) latencies.push_back(keys.latenciesSeconds[i]);
    } catch (const ProgramError& error) {
        bench.SkipWithError(error.what());
    }
    fs::remove_all(dir);
    // Each iteration reports the median of the presses (the window's first
    // frames and the X server's hiccups make the mean say little).
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    for (auto _ : bench) bench.SetIterationTime(median);
    bench.counters["presses"] = static_cast<double>(latencies.size());
}

void BM_KeyToScreenOptionPanel(benchmark::State& bench) { KeyToScreen(bench, 0); }
void BM_KeyToScreenFullRedraw(benchmark::State& bench) { KeyToScreen(bench, 1); }
BENCHMARK(BM_KeyToScreenOptionPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_KeyToScreenFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
}  // namespace
