// The daily solar model behind sunrise, sunset and the Moon's phase: mean
// elements counted in days from 1980 January 1.0 universal time, a two-term
// equation of centre and a fixed obliquity. All in single precision, as the
// program computes it.
#pragma once

#include "astro/observer.h"

inline constexpr float DailyEccentricity = 0.016728f;
inline constexpr float DailyObliquityRad = 0.409094989f;  // 23.4394 degrees
inline constexpr float EventCorrectionRad = 0.00218f;     // added to every event time (about 30 s)
inline constexpr float HorizonSine = -0.0143f;            // Sun's altitude at rise and set, about -0.82 deg

struct DailySunPosition {
    float rightAscension = 0;  // radians
    float declination = 0;     // radians, -pi/2 to pi/2
    float meanLongitude = 0;   // radians, 0 to two pi
    float trueLongitude = 0;   // radians
};

// The Sun for d days (may carry a fraction) from 1980 January 1.0 UT.
DailySunPosition DailySun(float daysSince1980);

// Local clock time, as an angle, of an event at hour angle s (radians,
// negative for a rise, positive for a set), before the event correction; not
// reduced after adding daylight-saving time, so it may pass two pi.
float EventClockAngle(float hourAngle, const DailySunPosition& sun, const Observer& observer);

struct ClockTime {
    float hour = 0, minute = 0;
};

// A clock angle as hour and rounded minute (a minute of 60 carries).
ClockTime AngleToClock(float angle);

// Cosine of the hour angle at which the Sun crosses the horizon, for a
// latitude in radians; beyond -1..1 it does not cross it that day.
float HorizonHourAngleCosine(float latitudeRad, float declination);

// Days from 1980 January 1.0 UT of the observer's local noon on a date.
float LocalNoonDaysSince1980(float day, float month, float year, const Observer& observer);
