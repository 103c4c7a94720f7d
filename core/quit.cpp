// The quit sequence and the clean-up after the window was closed.
#include "core/quit.h"

#include "core/program_state.h"
#include "core/settings.h"
#include "platform/machine.h"

// What the commands find to delete is not examined.
void DeleteScratchFiles(Machine& machine) {
    for (const char* command : {"DEL TEMPMAP.*", "DEL VVTERM.*", "DEL TEMP.DUM"})
        machine.Commands().Run(command);
}

void QuitProgram(Machine& machine, ProgramState& state, ExitScreenDrawer exitScreen) {
    const bool vga = state.edition == Edition::Vga;
    if (vga) {
        // Map option changes reach the settings file here at the latest.
        SaveSettings(machine, state);
        if (state.vgaMap.mouseDriverPresent)
            machine.MouseDriver().Reset();
    }
    exitScreen(machine);
    machine.WaitKey();
    machine.SetMode(ScreenMode::Text25);
    machine.Text().SetColour(7, 0);
    machine.Text().Clear();
    if (vga)
        DeleteScratchFiles(machine);
}

void CloseProgram(Machine& machine, ProgramState& state) {
    if (state.edition != Edition::Vga)
        return;
    SaveSettings(machine, state);
    DeleteScratchFiles(machine);
}
