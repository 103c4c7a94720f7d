// The VGA edition's map display and zone finder, as the shared screens see them.
#pragma once
#include "core/screen.h"

class VgaEditionScreens : public EditionScreens {
public:
    NextScreen ShowMap(Machine& machine, ProgramState& state, NextScreen entry) override;
    void FindZoneGraphically(Machine& machine, ObserverAndZone& observer) override;
    void ShowZoneMap(Machine& machine, ProgramState& state) override;
};
