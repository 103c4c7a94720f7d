// Sunrise, sunset and daylight of a date with the daily solar model, and
// their change since the previous day that had both.
#pragma once
#include <cstdint>
#include <optional>

#include "astro/daily_sun.h"
#include "astro/observer.h"

// A day's sunrise and sunset. Angles are local clock times (0 local
// midnight, two pi 24 hours), the event correction included.
struct SunEvents {
    float riseAngle = 0;
    float setAngle = 0;                  // unwrapped by two pi when earlier than riseAngle
    float riseHour = 0, riseMinute = 0;  // 24-hour clock, the minute rounded
    float setHour = 0, setMinute = 0;
    int16_t setHour12 = 0, riseHour12 = 0;  // 1 to 12
    float daylightPercent = 0;              // (setAngle - riseAngle) as a percentage of 24 hours
    friend bool operator==(const SunEvents&, const SunEvents&) = default;
};

// The sunrise and sunset of the earlier day that the change is counted from.
struct PreviousSunEvents {
    float previousRiseAngle = 0;
    float previousSetAngle = 0;  // never unwrapped
    friend bool operator==(const PreviousSunEvents&, const PreviousSunEvents&) = default;
};

struct SunriseSearch {
    DailySunPosition today;           // the daily Sun at the date's local noon (the Moon's phase needs it)
    std::optional<SunEvents> events;  // nothing when the Sun neither rises nor sets that day
    // The last earlier day with a sunrise and sunset, at most a year back
    // (so a latitude too near a pole cannot hang the search); when there is
    // none, the date's own events; nothing when neither has them.
    std::optional<PreviousSunEvents> previous;
    int daysBack = 0;  // days the search went back: 1 on an ordinary day
};

// The sunrise and sunset of the observer's local date (day, month, year as
// in JulianDateFromCalendar), each day evaluated at its local noon.
SunriseSearch ComputeSunriseSunset(float day, float month, float year, const Observer& observer);

struct SunChange {
    float riseSeconds = 0;  // negative: sunrise earlier than on the previous day
    float setSeconds = 0;
};
// Folded into -50000..50000 s, so an event that crosses midnight is not a day's jump.
SunChange ChangeSincePreviousDay(const SunEvents& today, const PreviousSunEvents& previous);

struct Daylight {
    float hours = 0, minutes = 0;  // minutes rounded, 60 carried into the hours
};
Daylight DaylightInterval(float daylightPercent);

enum class PolarState {
    Neither,
    ContinuousDaylight,
    ContinuousNight
};
// Only meaningful when the Sun neither rises nor sets: daylight when latitude
// and declination (degrees) have the same sign, night when not, neither when
// one of them is 0.
PolarState PolarCondition(float latitudeDeg, float declinationDeg);
