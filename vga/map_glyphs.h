// The Sun and Moon symbols of the VGA map, drawn in attribute 8; the Moon's
// picture follows its age (a waxing Moon is lit on the left, facing the Sun).
#pragma once

class Graphics;

void DrawSunGlyph(Graphics& graphics, double x, double y);
void DrawMoonGlyph(Graphics& graphics, double x, double y, float ageDays);
