// The CGA edition's map display and zone finder, as the shared screens see them.
#pragma once
#include "cga/cga_map_display.h"
#include "core/screen.h"

class CgaEditionScreens : public EditionScreens {
public:
    NextScreen ShowMap(Machine& machine, ProgramState& state, NextScreen entry) override;
    void FindZoneGraphically(Machine& machine, ObserverAndZone& observer) override;
    void ShowZoneMap(Machine& machine, ProgramState& state) override;

private:
    CgaMapDisplay m_map;  // its layers live for the whole run
};
