// Greenwich time of day in hours, including the PC clock's seconds.
#include "core/gmt_hours.h"

#include "core/program_state.h"

// Adds the zone and the clock fields in single precision, takes off daylight saving and wraps the
// sum once each way.
float GmtHoursOf(float zone, float dstFlag, int16_t hour, int16_t minute, int16_t seconds) {
    float gmt = zone - dstFlag + static_cast<float>(hour) + static_cast<float>(minute) / 60.0f +
                static_cast<float>(seconds) / 3600.0f;
    // 23.5 drops to -0.5 here and the next line brings it back to 23.5, while 28 becomes 4.
    if (gmt > 23.0f) gmt -= 24.0f;
    if (gmt < 0.0f) gmt += 24.0f;
    return gmt;
}

void ComputeGmtHours(const ClockReading& now, const ObserverAndZone& observer, ChosenClock& clock) {
    clock.gmtHours = GmtHoursOf(observer.zone, observer.dstFlag, clock.hour, clock.minute, now.second);
}
