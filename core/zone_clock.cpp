// The observer's offset from UTC, and the PC clock kept on it.
#include "core/zone_clock.h"

#include <cmath>

#include "core/program_state.h"
#include "platform/machine.h"

namespace {

constexpr double WestmostOffsetHours = -12, EastmostOffsetHours = 14;
constexpr double SecondsPerHour = 3600, SecondsPerDay = 86400;

}  // namespace

double UtcOffsetHours(float zoneHours, float dstFlag, float longitudeDeg, std::optional<double> systemOffsetHours) {
    const double west = -static_cast<double>(zoneHours), east = 24 - static_cast<double>(zoneHours);
    const double dst = dstFlag;
    if (east > EastmostOffsetHours) return west + dst;
    if (west < WestmostOffsetHours) return east + dst;
    const bool eastOfGreenwich = longitudeDeg < 0;
    if (!systemOffsetHours) return (eastOfGreenwich ? east : west) + dst;
    const double westDistance = std::fabs(west + dst - *systemOffsetHours);
    const double eastDistance = std::fabs(east + dst - *systemOffsetHours);
    const bool takeEast = westDistance == eastDistance ? eastOfGreenwich : eastDistance < westDistance;
    return (takeEast ? east : west) + dst;
}

double SetPcClockZone(Machine& machine, const ObserverAndZone& observer) {
    PcClock& pc = machine.Clock();
    std::optional<double> systemOffsetHours;
    if (const std::optional<double> seconds = pc.SystemLocalOffsetSeconds()) systemOffsetHours = *seconds / SecondsPerHour;
    const double hours = UtcOffsetHours(observer.zone, observer.dstFlag, observer.longitude.decimal, systemOffsetHours);
    // Whole seconds, so the clock's seconds turn with the system's.
    return pc.SetUtcOffset(std::round(hours * SecondsPerHour)) / SecondsPerDay;
}

void FollowZoneChange(Machine& machine, const ObserverAndZone& observer, ChosenClock& clock) {
    const double movedDays = SetPcClockZone(machine, observer);
    if (clock.clockOffsetDays != 0) clock.clockOffsetDays -= movedDays;
}
