// Until the VGA map lands: the map request shows the main menu with a notice.
#include "vga/vga_edition.h"

NextScreen VgaEditionScreens::ShowMap(Machine&, ProgramState&, NextScreen) { return NextScreen::MainMenu; }
void VgaEditionScreens::FindZoneGraphically(Machine&, ProgramState&) {}
void VgaEditionScreens::ShowZoneMap(Machine&, ProgramState&) {}
