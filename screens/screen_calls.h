// The text screens that the menus lead to.
#pragma once
#include <optional>

#include "core/program_state.h"

class Machine;
class EditionScreens;

// How an entry form ended: its entry taken, or left with Escape at an empty
// line (or at a question of single keys), with nothing changed.
enum class FormEnd {
    Taken,
    Left
};

// Change menu D and T: a valid entry sets the clock offset.
[[nodiscard]] FormEnd DateEntry(Machine& machine, Edition edition, ChosenClock& clock);
[[nodiscard]] FormEnd TimeEntry(Machine& machine, ChosenClock& clock);

// Change menu L, and an addition in the locations menu: the confirmed
// position, the gazetteer shown instead, or the form left.
enum class PositionEnd {
    Confirmed,
    GazetteerShown,
    Left
};
struct PositionAnswer {
    PositionEnd end = PositionEnd::Left;
    TypedPosition position;  // when confirmed
};
PositionAnswer PositionEntry(Machine& machine, Edition edition);

// Change menu Z and S.
[[nodiscard]] FormEnd ZoneEntry(Machine& machine, ProgramState& state, EditionScreens& edition);
[[nodiscard]] FormEnd DstEntry(Machine& machine, ObserverAndZone& observer);
// Change menu I; saves the settings whenever the user leaves it.
void LocationsMenu(Machine& machine, ProgramState& state);
// H in both menus.
void HelpViewer(Machine& machine, Edition edition);
// Main menu A (after UpdateEphemeris) and S.
void ShowAlmanac(Machine& machine, ProgramState& state);
void ShowSolunar(Machine& machine, const ProgramState& state);
// The key prompt at the foot of both screens (a printed page leaves its row out).
inline constexpr const char* ReturnToMenuPrompt = "PRESS ANY KEY TO RETURN TO MAIN MENU";
