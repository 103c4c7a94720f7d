// Twilight on the GVV30 map: the bands where the Sun is below the horizon
// by up to 6 degrees (civil twilight, the grey line), 6 to 12 (nautical) and
// 12 to 18 (astronomical), drawn into the day mask as an ordered dither of
// the day colours, denser toward the day side, so that the map keeps its 16
// colours and palette rows.
#pragma once
#include <cstdint>

#include "core/program_state.h"

class Vga;

// The next choice of the W key: off, grey line, all three, off.
TwilightBands NextTwilightBands(TwilightBands bands);

// Adds the chosen bands to the day mask drawn by DrawDayMask (attribute 8 on
// the lit side, 0 elsewhere) within the map frame: each unlit pixel gets its
// band from the Sun's altitude at the pixel's middle, from the same
// declination and equation of time (hours) as the mask, so the bands start
// right at the day side. A 4 x 4 ordered dither lights half the pixels of
// civil twilight, a quarter of nautical and an eighth of astronomical, each
// band's lit pixels also lit in the bands nearer the day. Nothing is drawn
// when bands is Off.
void DrawTwilightBands(Vga& vga, TwilightBands bands, float declinationDeg, float equationOfTimeHours);
