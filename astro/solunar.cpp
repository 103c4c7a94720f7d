// Month lengths and the values of one solunar day.
#include "astro/solunar.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/daily_sun.h"
#include "astro/moon.h"
#include "astro/numeric.h"

// Gives the length of a month and computes the sunrise, sunset and Moon phase of one day.
// ComputeSolunarDay turns the date into a day number at local noon, from which both the Sun and
// the Moon are evaluated; the Sun's declination then decides the rise and set, and its longitude
// enters the phase.
int MonthLength(float month, float year) {
    const double wholeYear = std::nearbyint(year);
    const auto divisible = [wholeYear](double by) { return std::fmod(wholeYear, by) == 0; };
    // 1900 fails the Gregorian test and has a 28-day February, while 1500 passes the older one and
    // has 29.
    const bool leap = wholeYear >= 1582 ? (divisible(4) && !divisible(100)) || divisible(400) : divisible(4);
    if (month == 2) return leap ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12) return 31;
    return 0;
}

SolunarDay ComputeSolunarDay(float day, float month, float year, const Observer& observer) {
    SolunarDay result;
    result.day = day;
    const float d = LocalNoonDaysSince1980(day, month, year, observer);
    const DailySunPosition sun = DailySun(d);
    const float cosH = HorizonHourAngleCosine(DegToRad(observer.latitudeDeg), sun.declination);
    // A cosine of exactly 1 or -1 also counts as no event, and the clock fields then stay 0.
    if (std::fabs(cosH) >= 1) {
        result.noRiseOrSet = true;
    } else {
        const float h = AngleFromComponents(std::sqrt(1 - cosH * cosH), cosH);
        const ClockTime rise = AngleToClock(EventClockAngle(-h, sun, observer) + EventCorrectionRad);
        const ClockTime set = AngleToClock(EventClockAngle(h, sun, observer) + EventCorrectionRad);
        result.riseHour = rise.hour - observer.dstFlag;
        result.riseMinute = rise.minute;
        result.setHour = set.hour - observer.dstFlag;
        result.setMinute = set.minute;
    }
    // Outside the branch, so days without a sunrise get a phase too.
    result.phasePercent = MoonPhasePercent(MoonEclipticLongitude(d), sun.trueLongitude);
    return result;
}
