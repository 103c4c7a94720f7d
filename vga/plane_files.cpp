// Plane files and the one-byte scratch file of the VGA map.
#include "vga/plane_files.h"

#include <array>
#include <string>

#include "platform/dos/memory_image.h"
#include "platform/machine.h"

namespace {
// Moves whole-screen pictures between display memory and files, one plane per file. The four
// planes share the same addresses, so a register must pick the plane before each transfer: Read
// Map Select for saving, Map Mask for loading.
constexpr std::array<const char*, 4> planeExtensions = {".BLU", ".GRN", ".RED", ".INT"};
constexpr const char* scratchFile = "TEMP.DUM";

// Takes the byte at offset 0 of whichever plane Read Map Select holds, so callers set that first.
void SaveScratch(Machine& machine) {
    machine.Files().WriteScratch(scratchFile, EncodeMemoryImage(machine.Draw(), scratchFile, 0, 1));
}
}  // namespace

void SavePlanes(Machine& machine, std::string_view base) {
    Vga& vga = machine.VgaCard();
    for (int plane = 0; plane < 4; ++plane) {
        vga.SetReadMapSelect(static_cast<uint8_t>(plane));
        SaveMemoryImage(machine.Draw(), machine.Files(), std::string(base) + planeExtensions[plane], 0,
                        Vga::PlaneBytes);
    }
    vga.SetReadMapSelect(0);
}

void LoadPlanes(Machine& machine, std::string_view base) {
    for (int plane = 0; plane < 4; ++plane) LoadPlane(machine, base, plane);
}

void LoadPlane(Machine& machine, std::string_view base, int plane) {
    Vga& vga = machine.VgaCard();
    // Map Mask takes one bit per plane, so plane 2 gives 4, while Read Map Select takes the plane
    // number.
    vga.SetMapMask(static_cast<uint8_t>(1 << plane));
    LoadMemoryImage(machine.Draw(), machine.Files(), std::string(base) + planeExtensions[plane]);
    if (plane < 3) {
        vga.SetReadMapSelect(static_cast<uint8_t>(plane + 1));
        SaveScratch(machine);
    }
}

void WriteScratchByte(Machine& machine) {
    machine.VgaCard().SetReadMapSelect(0);
    SaveScratch(machine);
}
