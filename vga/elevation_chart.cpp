// The elevation colour chart drawn over a cleared graphics screen.
#include "vga/elevation_chart.h"

#include <array>
#include <utility>

#include "platform/dos/format.h"
#include "platform/machine.h"

namespace {
// Each pair is the centre of a fleck in the left box; the pixels left, right and above it are set,
// the centre itself is not. Centres must stay a pixel inside columns 300 to 399 and rows 71 to
// 102.
constexpr std::array<std::pair<int, int>, 10> SnowFlecks = {
    {{310, 97}, {320, 77}, {325, 87}, {335, 75}, {340, 92}, {342, 77}, {360, 87}, {365, 94}, {375, 90}, {390, 82}}};
}  // namespace

void ShowElevationChart(Machine& machine) {
    Graphics& g = machine.Draw();
    TextScreen& text = machine.Text();
    g.Clear();
    text.Clear();
    // The boxes stack upwards without a gap: i = 1 covers rows 263 to 294, i = 6 rows 103 to 134,
    // right under the snow box.
    for (int i = 1; i <= 6; ++i) {
        g.FilledBox(300, 326 - 32 * i, 399, 295 - 32 * i, i);
        g.FilledBox(400, 326 - 32 * i, 499, 295 - 32 * i, i + 8);
    }
    // Snow shares attributes 6 and 14 with the class below it, so only the flecks tell the two
    // apart.
    g.FilledBox(300, 71, 399, 102, 6);
    g.FilledBox(400, 71, 499, 102, 14);
    for (auto [x, y] : SnowFlecks) {
        g.SetPixel(x - 1, y, 7);
        g.SetPixel(x + 99, y, 15);
        g.SetPixel(x + 1, y, 7);
        g.SetPixel(x + 101, y, 15);
        g.SetPixel(x, y - 1, 7);
        g.SetPixel(x + 100, y - 1, 15);
    }
    text.SetColour(15, 0);
    PrintAt(text, 25, 23, "ELEVATION MAP (#1) COLOR KEY CHART");
    PrintAt(text, 27, 28, "Press any key to return");
    PrintAt(text, 4, 19, Format("&       &        &", {"ELEVATION (feet)", "NIGHT", "DAY"}));
    PrintAt(text, 6, 5, "Snowcapped mountains (12,000+)");
    const char* labels[] = {"10,000 - 15,000", " 5,000 - 10,000", "  2,000 - 5,000",
                            "  1,000 - 2,000", "      0 - 1,000", "          Water"};
    // Labels run downwards but attributes upwards: i = 0 names attribute 6, i = 5 (water)
    // attribute 1.
    for (int i = 0; i < 6; ++i) PrintAt(text, 8 + 2 * i, 20, labels[i]);
    machine.WaitKey();
}
