// The ranges the entry forms accept.
#include "core/entry_limits.h"

#include <cmath>

namespace {

constexpr float NorthLimitDeg = 80, SouthLimitDeg = -70, LongitudeLimitDeg = 180;
constexpr float MaxMinutes = 59;
constexpr float ZoneLimitHours = 24;

}  // namespace

// Written as ranges so that a NaN fails every test.
bool IsAcceptedLatitudeDegrees(Edition edition, float degrees) {
    if (edition == Edition::Vga) return degrees < NorthLimitDeg && degrees > SouthLimitDeg;
    return degrees <= NorthLimitDeg && degrees >= SouthLimitDeg;
}

bool IsAcceptedLongitudeDegrees(float degrees) { return std::fabs(degrees) <= LongitudeLimitDeg; }

bool IsAcceptedMinutes(float minutes) { return minutes >= 0 && minutes <= MaxMinutes; }

bool IsAcceptedZone(float zone) { return zone >= 0 && zone < ZoneLimitHours; }

// The same float arithmetic as the forms' own values, so that the ends match
// to the last bit.
DecimalRange AcceptedLatitudeRange() {
    return {DecimalDegrees(SouthLimitDeg, MaxMinutes), DecimalDegrees(NorthLimitDeg, MaxMinutes)};
}

DecimalRange AcceptedLongitudeRange() {
    return {DecimalDegrees(-LongitudeLimitDeg, MaxMinutes), DecimalDegrees(LongitudeLimitDeg, MaxMinutes)};
}
