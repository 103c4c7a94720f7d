// Turning the map picture: the band of rows 34 to 446 is cut at the source
// column of the 180 degree meridian and its two pieces are swapped, each
// copied as an upper and a lower half (no buffer holds more than 31,001
// words), then laid onto the day mask by OR so that day pixels take the
// bright colour of the same map colour.
#pragma once
#include <array>

#include "platform/graphics.h"

class Machine;
struct MapRotation;

// The four rectangle buffers A, B, C, D, each of 31,001 words.
using MapPieces = std::array<ImageBuffer, 4>;
MapPieces MakeMapPieces();

// Copies the pieces of the unturned picture on the screen, loads the day mask
// from the VVTERM plane files and puts the pieces back onto it.
void TurnMapOntoMask(Machine& machine, const MapRotation& rotation, MapPieces& pieces);
