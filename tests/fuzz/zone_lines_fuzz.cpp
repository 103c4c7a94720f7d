// The VGA zone-boundary file V30TZDR.DAT, drawn as the map draws it.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/devices/program_error.h"
#include "vga/map_overlays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDir dir;
    dir.Write("V30TZDR.DAT", std::string_view(reinterpret_cast<const char*>(data), size));
    const auto machine = dir.MakeMachine();
    machine->SetMode(ScreenMode::Vga);
    try {
        DrawZoneLines(*machine);
    } catch (const ProgramError&) {
    }
    return 0;
}
