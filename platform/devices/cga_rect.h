// Rectangle copies on the CGA adapter's memory. A copy of a rectangle that
// lies on the screen also keeps its rows packed as the adapter packs them,
// and goes back from those a 64-bit word (32 pixels) at a time, shifted to
// where it lands; any other buffer goes back from its pixels.
#pragma once
#include "platform/devices/graphics.h"

class Cga;

// Fills buffer.packedRows from the screen rectangle at left, top of the
// buffer's size, or clears it when the rectangle does not lie on the screen.
void PackCgaRect(const Cga& cga, int left, int top, ImageBuffer& buffer);
// Puts buffer back at x, y (clipped), each pixel combined with the screen by mode.
void PutCgaRect(Cga& cga, const ImageBuffer& buffer, int x, int y, PutMode mode);
