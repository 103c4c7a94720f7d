// Sunrise, sunset and daylight of the chosen date with the daily solar model,
// and their change since the previous day that had both.
#pragma once

#include "astro/daily_sun.h"
#include "astro/ephemeris.h"

// Fills the sunrise fields of sun for the local date (day, month, year) of the
// observer. When the Sun neither rises nor sets that day, noRiseOrSet is 1 and
// today's times keep their previous values; the search then walks back a day
// at a time to the last day with a sunrise and sunset (at most a year, so a
// latitude too near a pole cannot hang it). Returns today's daily Sun (the
// Moon's phase needs it) and how many days the search went back; the daily
// fields of sun hold the last day examined.
struct SunriseSearch {
    DailySunPosition today;
    int daysBack = 0;  // 1 on an ordinary day
};
SunriseSearch ComputeSunriseSunset(float day, float month, float year, const Observer& observer,
                                      SunEphemeris& sun);

struct SunChange {
    float riseSeconds = 0;  // negative: sunrise earlier than on the previous day
    float setSeconds = 0;
};
SunChange ChangeSincePreviousDay(const SunEphemeris& sun);

struct Daylight {
    float hours = 0, minutes = 0;
};
Daylight DaylightInterval(const SunEphemeris& sun);

enum class PolarState { Neither, ContinuousDaylight, ContinuousNight };
// Only meaningful when noRiseOrSet is 1.
PolarState PolarCondition(float latitudeDeg, float declinationDeg);
