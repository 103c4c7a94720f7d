// The day mask: the sunlit part of the turned map in attribute 8 on a black
// screen, with the Sun and Moon legend glyphs under the panel. Drawn once per
// full recomputation; the map is turned under it so that it stays valid.
#pragma once

class Graphics;
class Vga;

// declinationDeg: the Sun's declination; equationOfTimeHours: positive when
// apparent solar time is ahead of mean time; moonAgeDays picks the legend Moon.
// graphics draws on vga, whose mask plane the day side is written into.
void DrawDayMask(Graphics& graphics, Vga& vga, float declinationDeg, float equationOfTimeHours, float moonAgeDays);

// The terminator alone, traced at every tenth of an hour in attribute 8.
void DrawTerminator(Graphics& graphics, float declinationDeg, float equationOfTimeHours);
