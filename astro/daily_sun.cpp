// Daily solar model, event clock angles and clock times.
#include "astro/daily_sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/numeric.h"

// Models the Sun once per day and turns its horizon crossings into local clock times. DailySun
// takes a day count such as LocalNoonDaysSince1980 gives; its declination feeds
// HorizonHourAngleCosine, and its position feeds EventClockAngle, whose angle AngleToClock splits.
// The caller takes the arc cosine between them, after checking the range.
DailySunPosition DailySun(float daysSince1980) {
    const float d = daysSince1980;
    const float e = DailyEccentricity;
    const float m = d * 0.0172019694f + 6.23471212f;
    const float rawLongitude = d * 0.0172027908f + 4.88376617f;
    DailySunPosition sun;
    sun.meanLongitude = AngleFromComponents(std::sin(rawLongitude), std::cos(rawLongitude));
    const float centre = 2 * e * std::sin(m) + 1.25f * e * e * std::sin(2 * m);
    const float lambda = sun.meanLongitude + centre;
    sun.trueLongitude = lambda;
    const float s = std::sin(lambda) * std::sin(DailyObliquityRad);
    float delta = AngleFromComponents(s, std::sqrt(1 - s * s));
    // The angle comes back as 0 to two pi, so a southern declination of -0.40 arrives as 5.88 and
    // is brought below zero here.
    if (delta > Pi) delta = delta - TwoPi;
    sun.declination = delta;
    sun.rightAscension = AngleFromComponents(std::sin(lambda) * std::cos(DailyObliquityRad), std::cos(lambda));
    return sun;
}

float EventClockAngle(float hourAngle, const DailySunPosition& sun, const Observer& observer) {
    const float west = DegToRad(observer.longitudeDeg);
    const float zoneAngle = DegToRad(15 * observer.zoneHours);
    // Counting the zone from the East side would change this by a full turn, which the reduction
    // below removes, so no ZoneSide is needed.
    const float x = hourAngle + sun.rightAscension + (west - zoneAngle - sun.meanLongitude - Pi);
    const float t = AngleFromComponents(std::sin(x), std::cos(x));
    return t + TwoPi * observer.dstFlag / 24;
}

ClockTime AngleToClock(float angle) {
    const float a = angle * 24 / TwoPi;
    ClockTime clock;
    clock.hour = FloorOf(a);
    clock.minute = FloorOf((a - clock.hour) * 60 + 0.5f);
    // 23:59.7 rounds to minute 60 and leaves as 24:00, since the hour is not wrapped.
    if (clock.minute > 59) {
        clock.minute = clock.minute - 60;
        clock.hour = clock.hour + 1;
    }
    return clock;
}

float HorizonHourAngleCosine(float latitudeRad, float declination) {
    return (HorizonSine - std::sin(latitudeRad) * std::sin(declination)) /
           (std::cos(declination) * std::cos(latitudeRad));
}

float LocalNoonDaysSince1980(float day, float month, float year, const Observer& observer) {
    const double noon =
        UniversalJulianDate(JulianDateFromCalendar(day + 0.5, month, year), observer.zoneOffsetDays, observer.dstFlag);
    // Subtracted in double first: a single near 2.4 million resolves only a quarter of a day.
    return static_cast<float>(noon - 2444239.5);
}
