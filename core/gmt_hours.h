// Greenwich time of day for the map panels of both editions: the program's
// local hour and minute, the zone and daylight saving, and the seconds of the
// system clock (the seconds always run with the PC clock).
#pragma once
#include <cstdint>

#include "platform/devices/pc_clock.h"

struct ChosenClock;
struct ObserverAndZone;

// zone - dst + hour + minute/60 + seconds/3600 in single precision, brought
// into 0 to under 24 (above 23: minus 24; then below 0: plus 24).
float GmtHoursOf(float zone, float dstFlag, int16_t hour, int16_t minute, int16_t seconds);
// Sets the clock's gmtHours from its hour and minute, the observer's zone
// and dstFlag, and the seconds of a PC clock reading (the loop's reading of
// this pass).
void ComputeGmtHours(const ClockReading& now, const ObserverAndZone& observer, ChosenClock& clock);
