// A full-screen VGA present as the window display does it: the four planes
// combined into attributes, then the attributes scaled in their colours into
// a window's pixels: 1280 x 960 and 1920 x 1440 (whole factors) and 1464 x
// 1098 (in between, every edge between two frame pixels mixed); and the text
// screen rendered with the font, for comparison.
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

// The current frame scaled whole into a window of width x height pixels, at 4:3.
void PresentFrame(HeadlessMachine& machine, std::vector<uint32_t>& window, int width = 1280, int height = 960) {
    const Frame frame = machine.CurrentFrame();
    window.resize(static_cast<size_t>(width) * height);
    const PictureGeometry geometry{frame.width, frame.height, {0, 0, width, height}, {window.data(), width, height, width}};
    ScaleRect(frame.pixels, ArgbColoursOf(frame.palette), {0, 0, frame.width, frame.height}, geometry);
    benchmark::DoNotOptimize(window.data());
}

// Random attributes in every pixel: the most edges a picture can have.
std::unique_ptr<HeadlessMachine> RandomVgaMachine() {
    auto machine = MachineInMode(ScreenMode::Vga);
    std::mt19937 random(7);
    for (int plane = 0; plane < 4; ++plane) {
        machine->VgaCard().SetMapMask(static_cast<uint8_t>(1 << plane));
        for (int offset = 0; offset < Vga::PlaneBytes; ++offset)
            machine->VgaCard().WriteByte(offset, static_cast<uint8_t>(random()));
    }
    return machine;
}

void BM_PresentFullVgaScreen(benchmark::State& state) {
    auto machine = RandomVgaMachine();
    std::vector<uint32_t> window;
    for (auto _ : state) PresentFrame(*machine, window, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.SetItemsProcessed(state.iterations() * Vga::Width * Vga::Height);
}
BENCHMARK(BM_PresentFullVgaScreen)->Args({1280, 960})->Args({1920, 1440})->Args({1464, 1098})->Args({1280, 1098})->Args({1464, 960});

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
