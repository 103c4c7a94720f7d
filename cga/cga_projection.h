// The projection of the CGA map: rows from latitude on a Mercator-type scale
// (80 N at row 18, 70 S at row 186), columns from hours of local mean time
// (0 at column 30, 24 at column 318) or from longitude in the unturned image
// (180 W at column 30, Greenwich 174, 180 E at 318). Single precision on
// purpose: the shipped image and the zone outlines were laid out with these
// exact roundings.
#pragma once

// The map frame on the screen.
inline constexpr int CgaFrameTop = 18, CgaFrameBottom = 186, CgaFrameLeft = 30, CgaFrameRight = 318;
// The latitudes that positions beyond the frame (north of 80 N, south of
// 70 S) are held to, just inside its top and bottom rows.
inline constexpr float CgaNorthmostLatitudeDeg = 79.5f, CgaSouthmostLatitudeDeg = -69.5f;

// Row position of latitude phiDeg (north positive), before rounding down:
// 0.5 plus the series, so that the row is its whole part.
float CgaLatitudeToRowPosition(float phiDeg);
// Row of latitude phiDeg, rounded to the nearest row (CgaLatitudeToRowPosition rounded down).
float CgaLatitudeToY(float phiDeg);
// Column of hours h: 30 + 12 h, not rounded.
float CgaHoursToX(float hours);
// Column of longitude lambdaDeg (west positive) in the unturned image, not rounded.
float CgaLongitudeToX(float lambdaDeg);
// latitudeDeg, or CgaNorthmostLatitudeDeg north of 80 N and
// CgaSouthmostLatitudeDeg south of 70 S, so a position beyond the frame stays
// on the map (80 N and 70 S themselves lie on the frame's rows).
float ClampToCgaFrame(float latitudeDeg);
// Greenwich time of day gmtHours in whole seconds, the clock's own steps:
// single-precision hours put an instant on a mark a hair to either side.
double GreenwichSecondsOf(float gmtHours);
