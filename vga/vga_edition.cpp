// The VGA edition's screens as the shared loop calls them: the map display
// (entered through the map preparation at start-up and after the keys 1 and
// 2), the graphical zone finder and the zone form's map.
#include "vga/vga_edition.h"

#include "core/program_state.h"
#include "vga/map_display.h"
#include "vga/zone_finder.h"
#include "vga/zone_map.h"

NextScreen VgaEditionScreens::ShowMap(Machine& machine, ProgramState& state, NextScreen entry) {
    MapDisplay display(machine, state);
    bool selectMap = entry == NextScreen::SelectMap;
    for (;;) {
        if (selectMap) display.SelectMap();
        if (display.ShowMap() == MapDisplay::Exit::MainMenu) return NextScreen::MainMenu;
        selectMap = true;
    }
}

void VgaEditionScreens::FindZoneGraphically(Machine& machine, ObserverAndZone& observer) {
    ::FindZoneGraphically(machine, observer);
}

void VgaEditionScreens::ShowZoneMap(Machine& machine, ProgramState& state) {
    ShowVgaZoneMap(machine, state.vgaMap.mapOptions);
}
