// Screens not built yet answer with a beep. Each block goes when its screen lands.
#include "platform/machine.h"
#include "screens/screen_calls.h"

// --- date and time entry
void DateEntry(Machine& machine, ProgramState&) { machine.Beep(); }
void TimeEntry(Machine& machine, ProgramState&) { machine.Beep(); }
// --- position entry
std::optional<EnteredPosition> PositionEntry(Machine& machine, ProgramState&) {
    machine.Beep();
    return std::nullopt;
}
// --- zone and daylight-saving entry
void ZoneEntry(Machine& machine, ProgramState&, EditionScreens&) { machine.Beep(); }
void DstEntry(Machine& machine, ProgramState&) { machine.Beep(); }
// --- highlighted locations
void LocationsMenu(Machine& machine, ProgramState&) { machine.Beep(); }
// --- help viewer
void HelpViewer(Machine& machine, ProgramState&) { machine.Beep(); }
// --- solunar month
void ShowSolunar(Machine& machine, ProgramState&) { machine.Beep(); }
