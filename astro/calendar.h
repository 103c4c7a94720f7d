// Calendar dates and Julian dates (days counted from noon), time zones and
// weekdays. Day counts and Julian dates are doubles; month and year are singles
// and the results 16-bit integers, as the program computes them.
#pragma once
#include <cstdint>
#include <optional>

struct CalendarDate {
    int16_t day = 0, month = 0, year = 0;
};

struct CalendarTime {
    int16_t minute = 0, hour = 0, day = 0, month = 0, year = 0;
};

// Julian date of a calendar date; day may carry a fraction of a day (0.25 is
// 06:00) and may lie outside the month (day 0 is the last of the month before).
// Julian calendar before 15 October 1582, Gregorian from then on, so 5 to 14
// October 1582 read as Julian dates. Year 0 and negative years allowed.
// Method: Meeus, Astronomical Formulae for Calculators, ch. 3.
double JulianDateFromCalendar(double day, float month, float year);

// Calendar date (and time of day, minutes truncated) of a Julian date; Meeus'
// inverse. The day/month step runs in double so that leap days of late years
// come back as 29 February.
CalendarDate CalendarFromJulianDate(double julianDate);
CalendarTime CalendarTimeFromJulianDate(double julianDate);

// Which day a zone's time of day belongs to. The zone number (hours west of
// Greenwich, 0 to under 24) gives only the time of day: local standard time
// is UTC - zone (West) or UTC + 24 - zone (East), whichever lies between -12
// and +14 hours. For zones 10 to 12 both do: the one nearer
// referenceOffsetHours (a local time minus UTC, such as the system's, with
// dstFlag counted on both sides) is taken; on a tie, or without one, the one
// nearer the longitude's own time (longitude/15 hours, degrees west
// positive), and on a tie of that too, east of Greenwich the East one.
enum class ZoneSide {
    West,
    East
};
ZoneSide ZoneSideOf(float zoneHours, float dstFlag, float longitudeDeg, std::optional<double> referenceOffsetHours);

// Days to add to local standard time to get Greenwich time: zone/24 on the
// West side, (zone - 24)/24 on the East one.
float ZoneOffsetDays(float zoneHours, ZoneSide side);

// Local civil Julian date to universal (Greenwich) time and back, for a zone
// offset of ZoneOffsetDays; dstFlag is 1 in daylight-saving time, 0 in
// standard time.
double UniversalJulianDate(double localJulianDate, float zoneOffsetDays, float dstFlag);
double LocalJulianDate(double universalJulianDate, float zoneOffsetDays, float dstFlag);

// Day of the year (1 January is 1) of a local Julian date whose calendar year,
// hour and minute are given.
int16_t DayOfYear(double localJulianDate, int16_t hour, int16_t minute, int16_t year);

// Weekday of a local Julian date: 1 Monday to 7 Sunday.
int16_t WeekdayIndex(double localJulianDate);

// The hour on a 12-hour clock face, 1 to 12, of an hour of the day 0 to 23.
int16_t TwelveHour(int16_t hour);
