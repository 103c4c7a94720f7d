// The turning of the VGA map: the world picture is cut at the 180 degree
// meridian and its two pieces are swapped so that the mean Sun stands over
// column 351. Recomputed at every map redraw from the local clock and zone.
#pragma once
#include <cstdint>

struct ChosenClock;
struct ObserverAndZone;

struct MapRotation {
    float meanSunHourAngle = 0;  // G, Greenwich hour angle of the mean Sun, 0 to under 24 hours
    int16_t dateLineColumn = 0;  // INT(63 + 24 G): screen column of the 180 degree meridian
    int16_t cutColumn = 0;       // 701 - dateLineColumn: last source column of the left piece
};

// G = hour + minute/60 - dst - (12 - zone), brought into 0 to under 24.
MapRotation ComputeMapRotation(int16_t hour, int16_t minute, float dstFlag, float zone);
MapRotation ComputeMapRotation(const ChosenClock& clock, const ObserverAndZone& observer);

// Screen column of a point at longitude lonDeg (west positive) on the turned
// map: 413 - cutColumn - 1.6 lonDeg, plus 576 while left of column 63. Used
// for the observer cross and the highlighted locations.
float TurnedLongitudeColumn(float lonDeg, const MapRotation& rotation);
