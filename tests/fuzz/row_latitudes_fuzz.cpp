// The VGA mouse row-latitude file MSLOOKUP.DAT, read at the mouse set-up,
// then the read-out drawn at a pointer position from the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "fuzz_support.h"
#include "platform/devices/program_error.h"
#include "vga/map_rotation.h"
#include "vga/mouse_readout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int x = in.ConsumeIntegralInRange(-100, 800);
    const int y = in.ConsumeIntegralInRange(-100, 600);
    const MapRotation rotation = ComputeMapRotation(static_cast<int16_t>(in.ConsumeIntegralInRange(0, 23)), 0, 0, 5);
    FuzzDir dir;
    dir.Write("MSLOOKUP.DAT", in.ConsumeRemainingBytesAsString());
    const auto machine = dir.MakeMachine();
    machine->SetMode(ScreenMode::Vga);
    ProgramState state(Edition::Vga);
    RowLatitudes rows{};
    try {
        SetupMouse(*machine, rows);
    } catch (const ProgramError&) {
        return 0;
    }
    machine->MouseDriver().SetPosition(x, y);
    UpdateMouseReadout(*machine, state.vgaMap, rotation, rows);
    return 0;
}
