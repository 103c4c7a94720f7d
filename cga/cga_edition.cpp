// Until the CGA map lands: the map request shows the main menu with a notice.
#include "cga/cga_edition.h"

NextScreen CgaEditionScreens::ShowMap(Machine&, ProgramState&, NextScreen) { return NextScreen::MainMenu; }
void CgaEditionScreens::FindZoneGraphically(Machine&, ProgramState&) {}
void CgaEditionScreens::ShowZoneMap(Machine&, ProgramState&) {}
