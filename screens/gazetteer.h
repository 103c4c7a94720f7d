// The gazetteer: 25 pages of 17 cities with their latitude and longitude in
// degrees and minutes, read from GAZ30.DAT, for the user to copy from.
#pragma once

class Machine;

// Shows the gazetteer until ESC.
void Gazetteer(Machine& machine);
