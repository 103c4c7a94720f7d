// The texts around the VGA map: the dates of the date bar, the zone-hour
// legend, the observer's position, the local and Greenwich clock, the map
// number, the key hints, and a line each of Sun and Moon data under the map.
#pragma once

class Machine;
struct ChosenClock;
struct ObserverAndZone;
struct ProgramState;
struct MapSky;
struct ClockReading;

// Writes the whole panel (at every map redraw, after the frame).
void DrawSidePanel(Machine& machine, const ProgramState& state, const MapSky& sky);
// Rewrites minutes and seconds of the local and Greenwich clocks (every second).
void UpdatePanelClock(Machine& machine, const ChosenClock& clock, const ObserverAndZone& observer,
                      const ClockReading& now);
