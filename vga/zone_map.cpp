// The zone form's map: loaded from the TEMPMAP plane files, not turned.
#include "vga/zone_map.h"

#include "core/program_state.h"
#include "platform/machine.h"
#include "vga/map_overlays.h"
#include "vga/palette_table.h"
#include "vga/plane_files.h"

void ShowVgaZoneMap(Machine& machine, MapOptions& options) {
    machine.SetMode(ScreenMode::Vga);
    // Blanking all 16 colours first keeps the picture hidden while its planes load; ApplyPalette
    // then reveals it.
    for (int i = 0; i < 16; ++i) machine.VgaCard().SetPalette(i, Rgb666{});
    ClampMapOptions(options);
    // Saved after the clamp, so the caller gets back the clamped brightness. The 8 goes through
    // options because ApplyPalette takes its settings from there.
    const int16_t savedBrightness = options.brightness;
    options.brightness = 8;
    LoadPlanes(machine, "TEMPMAP");
    WriteScratchByte(machine);
    ApplyPalette(machine.VgaCard(), options);
    DrawZoneLines(machine);
    machine.WaitKey();
    options.brightness = savedBrightness;
}
