// The quadrant-correct angle of a point, shared by the solar and lunar models.
#pragma once

// Angle of the point (x, y), 0 to under two pi, in single precision; the
// point (0, 0) gives pi / 2.
float AngleFromComponents(float y, float x);
