// The colour key of the elevation map: each class's night and day colours
// side by side, in the current palette, until a key is pressed.
#pragma once

class Machine;

void ShowElevationChart(Machine& machine);
