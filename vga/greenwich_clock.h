// Greenwich clock time as whole hours and minutes, from the local clock, the
// zone and daylight saving. The hour labels, the date bar and the panel's
// Greenwich row read it, so that fractional zones (18.5, 23.5) show the right
// Greenwich hour and minute.
#pragma once
#include <cstdint>

struct ChosenClock;
struct ObserverAndZone;

struct GreenwichClock {
    int16_t hour = 0;    // 0-23
    int16_t minute = 0;  // 0-59
};

// The chosen clock's hour and minute moved by the observer's zone and daylight saving.
GreenwichClock GreenwichClockOf(const ChosenClock& clock, const ObserverAndZone& observer);
