// One day of the solunar month table: sunrise and sunset in local standard
// time and the Moon's illumination, all at the observer's local noon with the
// daily solar model. Nothing is carried from one day to the next.
#pragma once

#include "astro/observer.h"

struct SolunarDay {
    float day = 0;
    bool noRiseOrSet = false;
    float riseHour = 0, riseMinute = 0;  // local standard time, 24-hour clock
    float setHour = 0, setMinute = 0;
    float phasePercent = 0;
};

// Days of a month: Gregorian leap years from 1582 on, every fourth year
// before (the year rounded to whole); 0 for a month that is not 1 to 12.
int MonthLength(float month, float year);

SolunarDay ComputeSolunarDay(float day, float month, float year, const Observer& observer);
