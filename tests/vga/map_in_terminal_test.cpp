// The GVV30 map as an 80 x 24 terminal shows it: its thin overlays must
// stay visible there, though each half cell stands for 8 x 10 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/program_state.h"
#include "core/zone_clock.h"
#include "platform/displays/argb_colours.h"
#include "platform/displays/terminal_layout.h"
#include "support/headless_machine.h"
#include "support/temp_dir.h"
#include "vga/map_display.h"

namespace {

// What the terminal display takes from a frame.
TerminalPicture PictureOf(const Frame& frame) {
    TerminalPicture picture;
    picture.mode = frame.mode;
    picture.width = frame.width;
    picture.height = frame.height;
    picture.pixels.assign(frame.pixels.begin(), frame.pixels.end());
    picture.overlays.assign(frame.overlays.begin(), frame.overlays.end());
    picture.colours.assign(256, 0);
    for (size_t i = 0; i < picture.colours.size(); ++i) picture.colours[i] = Argb(frame.palette[i % frame.palette.size()]) & 0xFFFFFF;
    picture.labels = NotedLabels(frame.glyphs, frame);
    return picture;
}

// The map of an observer at Cleveland at noon, with the zone lines on or off, laid out at 80 x 24.
TerminalLayout MapAt80By24(int zoneLines) {
    TempDir dir;
    HeadlessMachine machine(FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS), ClockSeconds("2024-06-15T12:00:00"));
    ProgramState state(Edition::Vga);
    state.observer.zone = 5;
    state.observer.latitude.decimal = 41.5f;
    state.observer.longitude.decimal = 81.7f;
    state.vgaMap.mapOptions.zoneLines = static_cast<int16_t>(zoneLines);
    SetPcClockZone(machine, state.observer);
    MapDisplay map(machine, state);
    map.SelectMap();
    map.BuildMap();
    return LayOutTerminal(PictureOf(machine.CurrentFrame()), 80, 24, 0);
}

int LargestChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

}  // namespace

// The zone boundaries are dotted lines one pixel wide: averaged into their
// half cells they vanish. Shown in their own colour, turning them on changes
// at least one half cell in twenty of the map by 48 or more in a channel.
TEST(MapInTheTerminal, TheZoneLinesVisiblyChangeOneHalfCellInTwenty) {
    const TerminalLayout off = MapAt80By24(0), on = MapAt80By24(1);
    ASSERT_EQ(off.cells.size(), on.cells.size());
    int halves = 0, changed = 0;
    for (size_t i = 0; i < on.cells.size(); ++i) {
        if (on.cells[i].character != U'\u2580' || off.cells[i].character != U'\u2580') continue;  // words, not picture
        halves += 2;
        changed += LargestChannelDifference(on.cells[i].foreground, off.cells[i].foreground) >= 48;
        changed += LargestChannelDifference(on.cells[i].background, off.cells[i].background) >= 48;
    }
    EXPECT_GE(changed * 20, halves) << changed << " of " << halves << " half cells changed";
}
