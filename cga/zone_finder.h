// The CGA zone finder: for one zone after another (11, 10, ... 0, 23, ...
// 12) it draws the zone's outline, fills it and reads the pixel at the
// observer's position; the first zone that covers it is taken. The user sees
// each zone as it is tried. Also the zone map of the zone entry form.
#pragma once

class Machine;
struct ObserverAndZone;

// Sets the observer's zone. When a zone was found the screen is left in 80 x 25 text
// mode; otherwise zone 12 stays and the graphics screen is still shown.
void FindCgaZoneGraphically(Machine& machine, ObserverAndZone& observer);
// The world image turned so that about 36 W stands at the left edge, with the
// zone numbers above it, until a key is pressed.
void ShowCgaZoneMap(Machine& machine);
