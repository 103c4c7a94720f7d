// The mouse read-out of the VGA map: latitude, longitude and the city under
// the pointer, from the row-latitude table MSLOOKUP.DAT, the turn of the map
// and the city table.
#pragma once
#include <array>

class Machine;
struct VgaMapState;
struct MapRotation;

// Latitudes of screen rows 47 to 445, as read from MSLOOKUP.DAT.
using RowLatitudes = std::array<float, 399>;

// Reads the row latitudes and sets the pointer's ranges, speed and shape.
void SetupMouse(Machine& machine, RowLatitudes& rowLatitudes);
// Shows the pointer and writes what lies under it.
void UpdateMouseReadout(Machine& machine, VgaMapState& vgaMap, const MapRotation& rotation,
                        const RowLatitudes& rowLatitudes);
