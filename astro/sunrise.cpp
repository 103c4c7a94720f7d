// Sunrise and sunset of a date, the walk back to the previous day with both,
// and the derived change, daylight and polar condition.
#include "astro/sunrise.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/numeric.h"

namespace {

// Computes a date's sunrise and sunset, finds the nearest earlier day that has both, and derives
// display values from them. ComputeSunriseSunset passes each day's Sun through EventAngles, and
// EventsOf expands the date's own angles into clock times and daylight. The remaining functions
// work on those results alone, and this limit bounds the backward search.
constexpr int MaxDaysBack = 366;

// Clock angles as computed, with the set not yet unwrapped; PreviousSunEvents stores them in this
// form.
struct RiseSet {
    float rise = 0, set = 0;
};

// The day's rise and set clock angles, or nothing when the Sun does not
// cross the horizon (|cosH| > 1).
std::optional<RiseSet> EventAngles(const DailySunPosition& daily, const Observer& observer) {
    const float cosH = HorizonHourAngleCosine(DegToRad(observer.latitudeDeg), daily.declination);
    if (std::fabs(cosH) > 1) return std::nullopt;
    // The check above keeps the root's argument from going negative. The positive root places h in
    // the half turn from 0 to pi: a cosine of 0 means a quarter turn, six hours either side of the
    // meridian.
    const float h = AngleFromComponents(std::sqrt(1 - cosH * cosH), cosH);
    return RiseSet{EventClockAngle(-h, daily, observer) + EventCorrectionRad,
                   EventClockAngle(h, daily, observer) + EventCorrectionRad};
}

SunEvents EventsOf(const RiseSet& angles) {
    SunEvents events;
    events.riseAngle = angles.rise;
    const ClockTime rise = AngleToClock(angles.rise);
    events.riseHour = rise.hour;
    events.riseMinute = rise.minute;
    events.riseHour12 = TwelveHour(static_cast<int16_t>(FloorOf(rise.hour)));
    events.setAngle = angles.set;
    const ClockTime set = AngleToClock(angles.set);
    events.setHour = set.hour;
    events.setMinute = set.minute;
    events.setHour12 = TwelveHour(static_cast<int16_t>(FloorOf(set.hour)));
    // A sunset past midnight has the smaller angle. Rise 3 and set 0.2 become 3 and 6.483, which
    // makes the daylight about 55.4 percent; without the added turn it would be negative. The
    // clock fields above already hold the time from the original angle.
    if (events.setAngle < events.riseAngle) events.setAngle = events.setAngle + TwoPi;
    events.daylightPercent = (events.setAngle - events.riseAngle) * 100 / TwoPi;
    return events;
}

}  // namespace

SunriseSearch ComputeSunriseSunset(float day, float month, float year, const Observer& observer) {
    float d = LocalNoonDaysSince1980(day, month, year, observer);
    SunriseSearch search;
    search.today = DailySun(d);
    if (const std::optional<RiseSet> today = EventAngles(search.today, observer)) {
        search.events = EventsOf(*today);
        // A fallback that the loop below overwrites as soon as it finds an earlier day with both
        // events.
        search.previous = PreviousSunEvents{today->rise, today->set};
    }
    for (search.daysBack = 1; search.daysBack <= MaxDaysBack; ++search.daysBack) {
        // A whole-day step keeps each evaluation at the same local noon.
        d = d - 1;
        if (const std::optional<RiseSet> earlier = EventAngles(DailySun(d), observer)) {
            search.previous = PreviousSunEvents{earlier->rise, earlier->set};
            break;
        }
    }
    return search;
}

SunChange ChangeSincePreviousDay(const SunEvents& today, const PreviousSunEvents& previous) {
    const auto seconds = [](float now, float before) {
        float change = (now - before) * 86400 / TwoPi;
        if (change > 50000) change = change - 86400;
        // An event moving from 23:59:30 to 00:00:30 gives -86340 seconds, folded here to +60.
        if (change < -50000) change = change + 86400;
        return change;
    };
    return {seconds(today.riseAngle, previous.previousRiseAngle), seconds(today.setAngle, previous.previousSetAngle)};
}

Daylight DaylightInterval(float daylightPercent) {
    Daylight daylight;
    daylight.hours = FloorOf(daylightPercent * 24 / 100);
    daylight.minutes = FloorOf(daylightPercent * 1440 / 100 - 60 * daylight.hours + 0.5f);
    // Rounding can reach a full hour: 49.98 percent gives 11 hours and 59.7 minutes, which rounds
    // to 60 and is carried to 12:00.
    if (daylight.minutes == 60) {
        daylight.minutes = 0;
        daylight.hours = daylight.hours + 1;
    }
    return daylight;
}

PolarState PolarCondition(float latitudeDeg, float declinationDeg) {
    // Zero must leave first, since the sign comparison below would treat it as negative.
    if (latitudeDeg == 0 || declinationDeg == 0) return PolarState::Neither;
    return (latitudeDeg > 0) == (declinationDeg > 0) ? PolarState::ContinuousDaylight : PolarState::ContinuousNight;
}
