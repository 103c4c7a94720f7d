// The map projection shared by every drawing of the VGA map: rows from
// latitude on a Mercator-type scale (80 N at row 47, 70 S at row 446), columns
// from hours or longitude (180 W at column 63, Greenwich 351, 180 E at 639).
// Computed in single precision on purpose: the shipped map pictures and the
// city positions were laid out with these exact roundings.
#pragma once
#include <cstdint>

// Row position of latitude phiDeg (north positive), before rounding down: 0.5
// plus the series, so that the screen row is its whole part. Uses the natural
// logarithm of the tangent and a plus sign before the sine term. Needs
// -90 < phiDeg < 90.
float LatitudeToRowPosition(float phiDeg);
// Screen row of latitude phiDeg: LatitudeToRowPosition rounded down.
int16_t LatitudeToY(float phiDeg);
// Screen column of hours h: 63 + 24 h, not rounded.
float HoursToX(float hours);
// Screen column of longitude lambdaDeg (west positive).
int16_t LongitudeToX(float lambdaDeg);

// The rectangle of the world map on the screen.
struct MapFrame {
    int16_t top = 0, bottom = 0, left = 0, right = 0;
};
// top = LatitudeToY(80), bottom = LatitudeToY(-70), left = HoursToX(0), right = HoursToX(24).
MapFrame ComputeMapFrame();
