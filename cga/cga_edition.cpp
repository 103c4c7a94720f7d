// The CGA edition's screens for the shared menus: the map, the zone finder
// and the zone map.
#include "cga/cga_edition.h"

#include "cga/zone_finder.h"

NextScreen CgaEditionScreens::ShowMap(Machine& machine, ProgramState& state, NextScreen) {
    return m_map.Show(machine, state);
}
void CgaEditionScreens::FindZoneGraphically(Machine& machine, ObserverAndZone& observer) {
    FindCgaZoneGraphically(machine, observer);
}
void CgaEditionScreens::ShowZoneMap(Machine& machine, ProgramState&) { ShowCgaZoneMap(machine); }
