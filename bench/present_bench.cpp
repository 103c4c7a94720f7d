// A full-screen VGA present as the window display does it: the four planes
// combined into attributes, then attributes and palette into 32-bit colour;
// and the text screen rendered with the font, for comparison.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/devices/frame_render.h"
#include "support/headless_machine.h"

namespace {

std::unique_ptr<HeadlessMachine> MachineInMode(ScreenMode mode) {
    auto machine = std::make_unique<HeadlessMachine>(FileSystem(".", "."));
    machine->SetMode(mode);
    return machine;
}

void BM_PresentFullVgaScreen(benchmark::State& state) {
    auto machine = MachineInMode(ScreenMode::Vga);
    std::mt19937 random(7);
    for (int plane = 0; plane < 4; ++plane) {
        machine->VgaCard().SetMapMask(static_cast<uint8_t>(1 << plane));
        for (int offset = 0; offset < Vga::PlaneBytes; ++offset)
            machine->VgaCard().WriteByte(offset, static_cast<uint8_t>(random()));
    }
    std::vector<uint32_t> argb;
    for (auto _ : state) {
        Frame frame = machine->CurrentFrame();
        FrameToArgb(frame, argb);
        benchmark::DoNotOptimize(argb.data());
    }
    state.SetItemsProcessed(state.iterations() * Vga::Width * Vga::Height);
}
BENCHMARK(BM_PresentFullVgaScreen);

void BM_PresentFullTextScreen(benchmark::State& state) {
    auto machine = MachineInMode(ScreenMode::Text25);
    for (int row = 1; row <= 25; ++row) {
        machine->Text().SetColour(row % 16, row % 8);
        machine->Text().Locate(row, 1);
        machine->Text().Print(std::string(row == 25 ? 79 : 80, static_cast<char>('A' + row)));
    }
    std::vector<uint32_t> argb;
    for (auto _ : state) {
        Frame frame = machine->CurrentFrame();
        FrameToArgb(frame, argb);
        benchmark::DoNotOptimize(argb.data());
    }
    state.SetItemsProcessed(state.iterations() * 640 * 400);
}
BENCHMARK(BM_PresentFullTextScreen);

}  // namespace
