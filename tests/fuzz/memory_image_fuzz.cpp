// Memory-image files (a plane file of the VGA map or the CGA map image)
// decoded into display memory. Input: one byte choosing VGA or CGA, then the
// file. A refused file throws ProgramError; anything else must stay inside
// the emulated display memory (AddressSanitizer watches).
#include <cstdint>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"
#include "platform/dos/memory_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Vga vga;
    Cga cga;
    Graphics graphics(vga, cga);
    graphics.SetTarget((data[0] & 1) ? ScreenMode::Cga : ScreenMode::Vga);
    if (data[0] & 2) vga.SetMapMask(data[0] >> 4);
    const std::vector<uint8_t> file(data + 1, data + size);
    try {
        DecodeMemoryImage(graphics, "FUZZ.DAT", file);
    } catch (const ProgramError&) {
    }
    return 0;
}
