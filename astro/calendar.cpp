// Calendar and Julian-date conversions, zone offsets and weekdays.
#include "astro/calendar.h"

#include <cmath>

#include "astro/numeric.h"

// Converts between calendar and Julian dates, shifts Julian dates between local and Greenwich
// time, and derives weekday and day of the year. Both inverse conversions share InverseSteps,
// which undoes the forward formula. For zones, ZoneSideOf chooses the side, ZoneOffsetDays turns
// it into days, and the two time conversions apply those days with opposite signs.
double JulianDateFromCalendar(double day, float month, float year) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the counted year.
    if (month < 3) {
        year = year - 1;
        month = month + 12;
    }
    const float a = FloorOf(year / 100);
    // Tested after the shift above: January 1583 arrives as month 13 of 1582 and still counts as
    // Gregorian.
    const bool julianCalendar =
        year < 1582 || (year == 1582 && month < 10) || (year == 1582 && month == 10 && day < 15);
    const float b = julianCalendar ? 0.0f : 2 - a + FloorOf(a / 4);
    const float wholeDays = b + FloorOf(365.25f * year) + FloorOf(30.6001f * month + 30.6001f);
    return wholeDays + day + 1720994.5;
}

namespace {

// Local standard times lie between these offsets from UTC, in hours.
constexpr double WestmostOffsetHours = -12, EastmostOffsetHours = 14;

struct DayFraction {
    double dayWithFraction = 0;
    int16_t month = 0, year = 0;
};

DayFraction InverseSteps(double julianDate) {
    // Adding 0.5 moves the start of the day from noon to midnight; z is the whole day, f the time
    // since midnight.
    const float z = static_cast<float>(std::floor(julianDate + 0.5));
    const float f = static_cast<float>(0.5 - z + julianDate);
    float a = z;
    if (z >= 2299161) {
        const float alpha = FloorOf((z - 1867216.25f) / 36524.25f);
        a = z + 1 + alpha - FloorOf(alpha / 4);
    }
    const double b = a + 1524.0;
    const double c = std::floor((b - 122.1) / 365.25);
    const double dd = std::floor(365.25 * c);
    const double e = std::floor((b - dd) / 30.6001);
    DayFraction result;
    result.dayWithFraction = b - dd - std::floor(30.6001 * e) + f;
    // e runs from 4 for March to 15 for February, so 14 gives month 1, whose year is c - 4715.
    const double month = e < 13.5 ? e - 1 : e - 13;
    result.month = static_cast<int16_t>(month);
    result.year = static_cast<int16_t>(month > 2.5 ? c - 4716 : c - 4715);
    return result;
}

}  // namespace

CalendarDate CalendarFromJulianDate(double julianDate) {
    const DayFraction steps = InverseSteps(julianDate);
    return {static_cast<int16_t>(std::floor(steps.dayWithFraction)), steps.month, steps.year};
}

CalendarTime CalendarTimeFromJulianDate(double julianDate) {
    const DayFraction steps = InverseSteps(julianDate);
    const double day = std::floor(steps.dayWithFraction);
    const double hours = (steps.dayWithFraction - day) * 24;
    const double hour = std::floor(hours);
    const double minute = std::floor((hours - hour) * 60);
    return {static_cast<int16_t>(minute), static_cast<int16_t>(hour), static_cast<int16_t>(day), steps.month,
            steps.year};
}

ZoneSide ZoneSideOf(float zoneHours, float dstFlag, float longitudeDeg, std::optional<double> referenceOffsetHours) {
    const double west = -static_cast<double>(zoneHours), east = 24 - static_cast<double>(zoneHours);
    // Zone 5 could be -5 or +19 hours, so it is West; zone 13 could be -13 or +11, so it is East.
    if (east > EastmostOffsetHours) return ZoneSide::West;
    if (west < WestmostOffsetHours) return ZoneSide::East;
    if (referenceOffsetHours) {
        const double dst = dstFlag;
        const double westDistance = std::fabs(west + dst - *referenceOffsetHours);
        const double eastDistance = std::fabs(east + dst - *referenceOffsetHours);
        if (westDistance != eastDistance) return westDistance < eastDistance ? ZoneSide::West : ZoneSide::East;
    }
    const float longitudeHours = longitudeDeg / 15;
    const float westDistance = std::fabs(zoneHours - longitudeHours);
    const float eastDistance = std::fabs(zoneHours - 24 - longitudeHours);
    // Zone 10 at longitude -30 lies 12 hours from both sides; the negative longitude picks East.
    if (westDistance == eastDistance) return longitudeDeg < 0 ? ZoneSide::East : ZoneSide::West;
    return westDistance < eastDistance ? ZoneSide::West : ZoneSide::East;
}

float ZoneOffsetDays(float zoneHours, ZoneSide side) {
    return side == ZoneSide::West ? zoneHours / 24 : (zoneHours - 24) / 24;
}

double UniversalJulianDate(double localJulianDate, float zoneOffsetDays, float dstFlag) {
    return localJulianDate + zoneOffsetDays - dstFlag / 24;
}

double LocalJulianDate(double universalJulianDate, float zoneOffsetDays, float dstFlag) {
    return universalJulianDate - zoneOffsetDays + dstFlag / 24;
}

int16_t DayOfYear(double localJulianDate, int16_t hour, int16_t minute, int16_t year) {
    const float timeOfDay = static_cast<float>(hour) / 24 + static_cast<float>(minute) / 1440;
    // Day 0 of January at the same time of day, so the difference is in whole days; an hour later
    // than the date's own would floor to a day less.
    const double dayZero = JulianDateFromCalendar(timeOfDay, 1, year);
    return static_cast<int16_t>(std::floor(localJulianDate - dayZero));
}

int16_t WeekdayIndex(double localJulianDate) {
    // 1999998 is a multiple of 7, so adding it keeps the weekday and the dividend positive even
    // for moderately negative dates. 2444239.5 gives 4444238, remainder 1, hence 2, a Tuesday.
    const auto days = static_cast<int32_t>(std::floor(localJulianDate + 1999998.5));
    return static_cast<int16_t>(days % 7 + 1);
}

int16_t TwelveHour(int16_t hour) {
    const auto h = static_cast<int16_t>(hour > 12 ? hour - 12 : hour);
    return h == 0 ? int16_t{12} : h;
}
