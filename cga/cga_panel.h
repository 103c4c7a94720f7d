// The lettering of the CGA map screen in the stroke font: the panel of fixed
// words and values of the hour (drawn once an hour into labelLayer), the
// zone-hour labels and date bars (drawn on the unturned world image so that
// they turn with it), and the two panel clocks (straight onto the screen,
// every second).
#pragma once
#include <string_view>

#include "cga/cga_map_images.h"

class Machine;
struct ClockReading;
struct ProgramState;

// Switches the graphics mode on again (clearing the screen), draws the fixed
// words and the values of the hour (gmtHours computed for now) and copies the
// screen into labelLayer. moonWaxing picks "WAXING" or "WANING".
void DrawCgaPanel(Machine& machine, const ProgramState& state, const ClockReading& now, bool moonWaxing,
                  CgaMapImages& images);
// The 24 zone-hour labels above the frame, for Greenwich time gmtHours.
void DrawCgaHourLabels(Graphics& graphics, float gmtHours);
// The bars of the earlier and the later date, split at the zone boundary where it is midnight.
void DrawCgaDateBars(Graphics& graphics, float gmtHours);
// Minutes and seconds of both panel clocks: the local minute, the system clock's seconds.
void UpdateCgaPanelClock(Graphics& graphics, const ProgramState& state, const ClockReading& now);
