// Sunrise and sunset of a date, the walk back to the previous day with both,
// and the derived change, daylight and polar condition.
#include "astro/sunrise.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/numeric.h"

namespace {

constexpr int MaxDaysBack = 366;

struct RiseSet {
    float rise = 0, set = 0;
};

// The day's rise and set clock angles, or nothing when the Sun does not
// cross the horizon (|cosH| > 1).
bool EventAngles(const DailySunPosition& daily, const Observer& observer, RiseSet& events) {
    const float cosH = HorizonHourAngleCosine(DegToRad(observer.latitudeDeg), daily.declination);
    if (std::fabs(cosH) > 1) return false;
    const float h = AngleFromComponents(std::sqrt(1 - cosH * cosH), cosH);
    events.rise = EventClockAngle(-h, daily, observer) + EventCorrectionRad;
    events.set = EventClockAngle(h, daily, observer) + EventCorrectionRad;
    return true;
}

void StoreDaily(const DailySunPosition& daily, SunEphemeris& sun) {
    sun.dailyRightAscension = daily.rightAscension;
    sun.dailyDeclination = daily.declination;
    sun.dailyMeanLongitude = daily.meanLongitude;
    sun.dailyTrueLongitude = daily.trueLongitude;
}

}  // namespace

SunriseSearch ComputeSunriseSunset(float day, float month, float year, const Observer& observer,
                                      SunEphemeris& sun) {
    float d = LocalNoonDaysSince1980(day, month, year, observer);
    SunriseSearch search;
    search.today = DailySun(d);
    const DailySunPosition& today = search.today;
    StoreDaily(today, sun);
    RiseSet events;
    sun.noRiseOrSet = 0;
    if (EventAngles(today, observer, events)) {
        sun.riseAngle = events.rise;
        const ClockTime rise = AngleToClock(events.rise);
        sun.riseHour = rise.hour;
        sun.riseMinute = rise.minute;
        sun.riseHour12 = TwelveHour(static_cast<int16_t>(FloorOf(rise.hour)));
        sun.setAngle = events.set;
        const ClockTime set = AngleToClock(events.set);
        sun.setHour = set.hour;
        sun.setMinute = set.minute;
        sun.setHour12 = TwelveHour(static_cast<int16_t>(FloorOf(set.hour)));
        if (sun.setAngle < sun.riseAngle) sun.setAngle = sun.setAngle + TwoPi;
        sun.daylightPercent = (sun.setAngle - sun.riseAngle) * 100 / TwoPi;
        sun.previousRiseAngle = events.rise;
        sun.previousSetAngle = events.set;
    } else {
        sun.noRiseOrSet = 1;
    }
    for (search.daysBack = 1; search.daysBack <= MaxDaysBack; ++search.daysBack) {
        d = d - 1;
        const DailySunPosition earlier = DailySun(d);
        StoreDaily(earlier, sun);
        if (EventAngles(earlier, observer, events)) {
            sun.previousRiseAngle = events.rise;
            sun.previousSetAngle = events.set;
            break;
        }
    }
    return search;
}

SunChange ChangeSincePreviousDay(const SunEphemeris& sun) {
    const auto seconds = [](float now, float before) {
        float change = (now - before) * 86400 / TwoPi;
        if (change > 50000) change = change - 86400;
        if (change < -50000) change = change + 86400;
        return change;
    };
    return {seconds(sun.riseAngle, sun.previousRiseAngle), seconds(sun.setAngle, sun.previousSetAngle)};
}

Daylight DaylightInterval(const SunEphemeris& sun) {
    Daylight daylight;
    daylight.hours = FloorOf(sun.daylightPercent * 24 / 100);
    daylight.minutes = FloorOf(sun.daylightPercent * 1440 / 100 - 60 * daylight.hours + 0.5f);
    if (daylight.minutes == 60) {
        daylight.minutes = 0;
        daylight.hours = daylight.hours + 1;
    }
    return daylight;
}

PolarState PolarCondition(float latitudeDeg, float declinationDeg) {
    if (latitudeDeg == 0 || declinationDeg == 0) return PolarState::Neither;
    return (latitudeDeg > 0) == (declinationDeg > 0) ? PolarState::ContinuousDaylight : PolarState::ContinuousNight;
}
