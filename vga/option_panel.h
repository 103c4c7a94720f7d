// The list of map option keys over the lower left of the map, shown until
// the next map redraw.
#pragma once

class Machine;

void ShowOptionPanel(Machine& machine, int labelColour);
