// The text screens that the menus lead to.
#pragma once
#include <optional>

#include "core/program_state.h"

class Machine;
class EditionScreens;

// Change menu D and T: a valid entry sets the clock offset.
void DateEntry(Machine& machine, Edition edition, ChosenClock& clock);
void TimeEntry(Machine& machine, ChosenClock& clock);

// Change menu L: the confirmed position, or nothing when the entry ended
// through the gazetteer.
std::optional<TypedPosition> PositionEntry(Machine& machine, Edition edition);

// Change menu Z and S.
void ZoneEntry(Machine& machine, ProgramState& state, EditionScreens& edition);
void DstEntry(Machine& machine, ObserverAndZone& observer);
// Change menu I; saves the settings whenever the user leaves it.
void LocationsMenu(Machine& machine, ProgramState& state);
// H in both menus.
void HelpViewer(Machine& machine, Edition edition);
// Main menu A (after UpdateEphemeris) and S.
void ShowAlmanac(Machine& machine, ProgramState& state);
void ShowSolunar(Machine& machine, const ProgramState& state);
// The key prompt at the foot of both screens (a printed page leaves its row out).
inline constexpr const char* ReturnToMenuPrompt = "PRESS ANY KEY TO RETURN TO MAIN MENU";
