// Until the VGA map lands: the map request shows the main menu with a notice.
#include "vga/vga_edition.h"

#include "screens/main_menu.h"

NextScreen VgaEditionScreens::ShowMap(Machine& machine, ProgramState& state, NextScreen) {
    return MainMenu(machine, state, MenuClock::LastRead, "The map is not available yet.");
}
void VgaEditionScreens::FindZoneGraphically(Machine&, ProgramState&) {}
void VgaEditionScreens::ShowZoneMap(Machine&, ProgramState&) {}
