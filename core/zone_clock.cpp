// The observer's offset from UTC, and the PC clock kept on it.
#include "core/zone_clock.h"

#include <cmath>
#include <optional>

#include "core/program_state.h"
#include "platform/machine.h"

namespace {

constexpr double SecondsPerHour = 3600, SecondsPerDay = 86400;

}  // namespace

double UtcOffsetHours(float zoneHours, float dstFlag, ZoneSide side) {
    // Zone 20 gives -20 on the West side and 24 - 20 = 4 on the other; a dstFlag of 1 makes them
    // -19 and 5.
    const double standard = side == ZoneSide::West ? -static_cast<double>(zoneHours) : 24 - static_cast<double>(zoneHours);
    return standard + dstFlag;
}

double SetPcClockZone(Machine& machine, ObserverAndZone& observer) {
    PcClock& pc = machine.Clock();
    std::optional<double> systemOffsetHours;
    if (const std::optional<double> seconds = pc.SystemLocalOffsetSeconds()) systemOffsetHours = *seconds / SecondsPerHour;
    // The side is stored before the offset is worked out from it, so observer and clock agree;
    // systemOffsetHours stays empty when the clock reports none.
    observer.zoneSide = ZoneSideOf(observer.zone, observer.dstFlag, observer.longitude.decimal, systemOffsetHours);
    const double hours = UtcOffsetHours(observer.zone, observer.dstFlag, observer.zoneSide);
    // Whole seconds, so the clock's seconds turn with the system's.
    return pc.SetUtcOffset(std::round(hours * SecondsPerHour)) / SecondsPerDay;
}

void FollowZoneChange(Machine& machine, ObserverAndZone& observer, ChosenClock& clock) {
    const double movedDays = SetPcClockZone(machine, observer);
    // If the clock jumps ahead one hour, movedDays is 1/24 and the offset drops by as much, so
    // their sum stays put.
    if (clock.clockOffsetDays != 0) clock.clockOffsetDays -= movedDays;
}
