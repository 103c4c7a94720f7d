// The drawing services the map redraws lean on: turning the VGA map (four
// rectangle copies and OR put-backs of the band) and filling the day side.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

// Times two drawing jobs on a VGA screen: swapping the two sides of a map by rectangle copies, and
// flood filling a bordered area. Each benchmark builds its own set of devices, selects the VGA
// target and draws its test picture through Graphics, which is constructed with both adapters.
struct Screens {
    std::unique_ptr<Vga> vga = std::make_unique<Vga>();
    std::unique_ptr<Cga> cga = std::make_unique<Cga>();
    Graphics g{*vga, *cga};
};

void BM_VgaMapTurn(benchmark::State& state) {
    Screens s;
    s.g.SetTarget(ScreenMode::Vga);
    // Colours cycling through 0 to 7 give the copies varied pixels to move.
    for (int x = 63; x < 640; x += 3) s.g.Line(x, 34, x, 446, x % 8);
    ImageBuffer a, b, c, d;
    for (auto* buffer : {&a, &b, &c, &d}) buffer->capacityWords = 31001;
    const int cut = 400;
    for (auto _ : state) {
        s.g.GetRect(63, 34, cut, 240, a);
        s.g.GetRect(63, 241, cut, 446, b);
        s.g.GetRect(cut + 3, 34, 638, 240, c);
        s.g.GetRect(cut + 3, 241, 638, 445, d);
        // The right piece, 236 pixels wide, covers columns 65 to 300, so the left piece follows at
        // 301. Nothing clears the screen between turns, so the OR also meets pixels from the
        // previous one.
        s.g.PutRect(c, 65, 34, PutMode::Or);
        s.g.PutRect(d, 65, 241, PutMode::Or);
        s.g.PutRect(a, 301, 34, PutMode::Or);
        s.g.PutRect(b, 301, 241, PutMode::Or);
        benchmark::DoNotOptimize(s.vga->Planes()[0][0]);
    }
}
BENCHMARK(BM_VgaMapTurn)->Unit(benchmark::kMillisecond);

void BM_VgaDaySideFill(benchmark::State& state) {
    Screens s;
    s.g.SetTarget(ScreenMode::Vga);
    for (auto _ : state) {
        // The fill uses up its empty area, so the picture is redrawn for each iteration with the
        // clock stopped.
        state.PauseTiming();
        s.g.Clear();
        s.g.Box(63, 47, 639, 446, 8);
        // The two lines divide the box in three; the fill starts at column 350, in the middle
        // part.
        s.g.Line(207, 47, 207, 446, 8);
        s.g.Line(495, 47, 495, 446, 8);
        state.ResumeTiming();
        s.g.FloodFill(350, 180, 8, 8);
    }
}
BENCHMARK(BM_VgaDaySideFill)->Unit(benchmark::kMillisecond);

}  // namespace
