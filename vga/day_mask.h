// The day mask: the sunlit part of the turned map in attribute 8 on a black
// screen, with the Sun and Moon legend glyphs under the panel. Drawn once per
// full recomputation; the map is turned under it so that it stays valid.
#pragma once

class Graphics;

// declinationDeg: the Sun's declination; equationOfTimeHours: positive when
// apparent solar time is ahead of mean time; moonAgeDays picks the legend Moon.
void DrawDayMask(Graphics& graphics, float declinationDeg, float equationOfTimeHours, float moonAgeDays);
