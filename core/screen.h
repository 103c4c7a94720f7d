// How screens hand over: each returns the next one, and one loop in apps/
// runs them, so no chain of screens ever grows the stack.
#pragma once

class Machine;
struct ObserverAndZone;
struct ProgramState;

enum class NextScreen {
    Map,                // the edition's map display (VGA: ShowMap; CGA: ShowCgaMap)
    SelectMap,          // VGA: prepare the chosen map picture, then the map
    MainMenu,           // main menu without a clock read
    MainMenuReadClock,  // main menu after a clock read
    ChangeMenu,
    Quit,
};

// What differs between the two editions, as seen from the shared screens.
class EditionScreens {
public:
    virtual ~EditionScreens() = default;
    // The map display loop; returns when the user leaves it (ESC: MainMenu).
    virtual NextScreen ShowMap(Machine& machine, ProgramState& state, NextScreen entry) = 0;
    // After a new position: the graphical zone finder sets the observer's zone.
    virtual void FindZoneGraphically(Machine& machine, ObserverAndZone& observer) = 0;
    // The zone form's MAP request: shows the zone map until a key.
    virtual void ShowZoneMap(Machine& machine, ProgramState& state) = 0;
};
