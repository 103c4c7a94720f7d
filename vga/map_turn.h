// Turning the map picture: the band of rows 34 to 446 is cut at the source
// column of the 180 degree meridian and its two pieces are swapped, then laid
// onto the day mask by OR so that day pixels take the bright colour of the
// same map colour. The left piece (A above row 241, B from it) is columns 63
// to the cut, the right one (C, D) from two columns after the cut to 638,
// rows 34 to 445. The pieces move as shifted plane bytes.
#pragma once
#include <cstdint>
#include <vector>

class Machine;
struct MapRotation;

// The band of the unturned picture, one plane at a time, kept while that
// plane of the mask loads.
struct MapPieces {
    std::vector<uint8_t> band;
};
MapPieces MakeMapPieces();

// Loads the day mask from the VVTERM plane files in place of the unturned
// picture on the screen and puts the picture's pieces back onto it, a plane
// at a time; the screen outside the band is cleared.
void TurnMapOntoMask(Machine& machine, const MapRotation& rotation, MapPieces& pieces);
