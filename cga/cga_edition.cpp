// Until the CGA map lands: the map request shows the main menu with a notice.
#include "cga/cga_edition.h"

#include "screens/main_menu.h"

NextScreen CgaEditionScreens::ShowMap(Machine& machine, ProgramState& state, NextScreen) {
    return MainMenu(machine, state, MenuClock::LastRead, "The map is not available yet.");
}
void CgaEditionScreens::FindZoneGraphically(Machine&, ProgramState&) {}
void CgaEditionScreens::ShowZoneMap(Machine&, ProgramState&) {}
