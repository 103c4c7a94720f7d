// Mouse driver detection: an empty vector 33h means no driver.
#include "core/detect_mouse_driver.h"

#include "core/program_state.h"
#include "platform/machine.h"

void DetectMouseDriver(Machine& machine, ProgramState& state) {
    state.mouseDriverPresent = machine.MouseDriver().InterruptVector() != 0 ? 1 : 0;
    if (!state.mouseDriverPresent)
        state.mapOptions.mouseReadout = 0;
}
