// Mouse driver detection: vector 33h empty, or pointing at a bare interrupt
// return (0xCF), means no driver.
#include "core/detect_mouse_driver.h"

#include "core/program_state.h"
#include "platform/machine.h"

void DetectMouseDriver(Machine& machine, VgaMapState& vgaMap) {
    const Mouse& mouse = machine.MouseDriver();
    vgaMap.mouseDriverPresent = mouse.InterruptVector() != 0 && mouse.ByteAtVector() != 0xCF ? 1 : 0;
    if (!vgaMap.mouseDriverPresent)
        vgaMap.mapOptions.mouseReadout = 0;
}
