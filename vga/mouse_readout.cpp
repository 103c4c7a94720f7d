// Mouse pointer set-up and the read-out of latitude, longitude and city name.
#include "vga/mouse_readout.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/machine.h"
#include "vga/city_table.h"
#include "vga/map_rotation.h"
#include "vga/readout_text.h"

namespace {
constexpr int ReadoutAttribute = 8;
constexpr int FirstTableRow = 47;
// 399 latitudes of a few digits each take about 3 KB.
constexpr size_t MaxRowLatitudeFileBytes = 64 * 1024;

// A short arrow pointing left at the hot spot (column 0, row 2), seven pixels away.
// clang-format off
constexpr uint16_t pointerMasks[32] = {
    0xFFDF, 0xFF9F, 0x7F00, 0xFF9F, 0xFFDF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
    0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,  // screen mask
    0x0020, 0x0060, 0x80FF, 0x0060, 0x0020, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // pointer mask
};
// clang-format on

}  // namespace

void SetupMouse(Machine& machine, RowLatitudes& rowLatitudes) {
    SequentialReader reader(machine.Files(), "MSLOOKUP.DAT", MaxRowLatitudeFileBytes);
    for (float& latitude : rowLatitudes) latitude = reader.ReadSingle();
    Mouse& mouse = machine.MouseDriver();
    mouse.Reset();
    mouse.SetColumnRange(66, 638);
    mouse.SetRowRange(48, 445);
    mouse.SetSpeed(8, 16);
    mouse.SetPointerShape(0, 2, pointerMasks);
}

void UpdateMouseReadout(Machine& machine, VgaMapState& vgaMap, const MapRotation& rotation,
                        const RowLatitudes& rowLatitudes) {
    Mouse& mouse = machine.MouseDriver();
    mouse.Show();
    const MouseState position = mouse.Position();
    vgaMap.lastMouseX = position.x;
    vgaMap.lastMouseY = position.y;
    const int row = std::clamp(position.y, FirstTableRow, FirstTableRow + 398);

    TextScreen& text = machine.Text();
    text.SetColour(ReadoutAttribute, 0);
    text.Locate(27, 67);
    text.Print(ReadoutLatitudeText(rowLatitudes[row - FirstTableRow]));
    text.Locate(28, 67);
    text.Print(ReadoutLongitudeText(position.x, rotation.cutColumn));
    std::string name(CityNameAt(ReadoutLookupColumn(position.x, rotation.cutColumn), position.y));
    name.resize(19, ' ');
    text.Locate(4, 62);
    text.Print(name);
    text.SetColour(15, 0);
}
