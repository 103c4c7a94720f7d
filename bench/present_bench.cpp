// A full-screen VGA present as the window display does it: the four planes
// combined into attributes, then the attributes scaled in their colours into
// a window's 1280 x 960 pixels; and the text screen rendered with the font,
// for comparison.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/displays/argb_colours.h"
#include "platform/displays/scaled_picture.h"
#include "support/headless_machine.h"

namespace {

std::unique_ptr<HeadlessMachine> MachineInMode(ScreenMode mode) {
    auto machine = std::make_unique<HeadlessMachine>(FileSystem(".", "."));
    machine->SetMode(mode);
    return machine;
}

// The current frame scaled whole into window pixels of twice its width, at 4:3.
void PresentFrame(HeadlessMachine& machine, std::vector<uint32_t>& window) {
    const Frame frame = machine.CurrentFrame();
    window.resize(1280 * 960);
    const PictureGeometry geometry{frame.width, frame.height, {0, 0, 1280, 960}, {window.data(), 1280, 960, 1280}};
    ScaleRect(frame.pixels, ArgbColoursOf(frame.palette), {0, 0, frame.width, frame.height}, geometry);
    benchmark::DoNotOptimize(window.data());
}

void BM_PresentFullVgaScreen(benchmark::State& state) {
    auto machine = MachineInMode(ScreenMode::Vga);
    std::mt19937 random(7);
    for (int plane = 0; plane < 4; ++plane) {
        machine->VgaCard().SetMapMask(static_cast<uint8_t>(1 << plane));
        for (int offset = 0; offset < Vga::PlaneBytes; ++offset)
            machine->VgaCard().WriteByte(offset, static_cast<uint8_t>(random()));
    }
    std::vector<uint32_t> window;
    for (auto _ : state) PresentFrame(*machine, window);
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
    std::vector<uint32_t> window;
    for (auto _ : state) PresentFrame(*machine, window);
    state.SetItemsProcessed(state.iterations() * 640 * 400);
}
BENCHMARK(BM_PresentFullTextScreen);

}  // namespace
