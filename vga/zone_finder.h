// The graphical zone finder: draws and fills the outline of each of the 24
// zones from V30TZDET.DAT in turn and takes the first zone whose fill covers
// the observer's pixel; then does the same with the areas of V30TZFR.DAT,
// whose standard offset is not a whole hour, and takes the one that covers
// it (India 18.5, hours west of Greenwich).
#pragma once
#include <cstdint>

class Machine;
struct ObserverAndZone;

// Sets the observer's zone. On a match the text screen is back; without one the zone
// is 12 (the last tried) and the graphics screen stays.
void FindZoneGraphically(Machine& machine, ObserverAndZone& observer);

// The pixel tested for a position (longitudes above 180 taken minus 360),
// kept inside the frame lines: columns 64 to 638, rows 48 to 445.
struct ZonePixel {
    int16_t x, y;
};
ZonePixel ZoneTestPixel(float latitudeDeg, float longitudeDeg);
