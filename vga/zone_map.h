// The time-zone map that the zone form shows on request: the prepared map
// picture, unturned, with the zone boundaries, at brightness 8.
#pragma once

class Machine;
struct MapOptions;

// Shows the map until a key; brightness is back to its former value after.
void ShowVgaZoneMap(Machine& machine, MapOptions& options);
