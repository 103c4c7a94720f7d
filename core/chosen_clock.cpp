// The chosen clock: the PC clock's Julian date plus clockOffsetDays, turned
// back into the calendar fields the screens show.
#include "core/chosen_clock.h"

#include "astro/calendar.h"
#include "core/program_state.h"
#include "platform/machine.h"

void ReadChosenClock(Machine& machine, ChosenClock& clock) { ReadChosenClock(machine.Clock().Read(), clock); }

void SetClockOffset(Machine& machine, ChosenClock& clock, double day, float month, float year) {
    SetClockOffset(machine.Clock().Read(), clock, day, month, year);
}

void ReadChosenClock(const ClockReading& reading, ChosenClock& clock) {
    // The half minute puts the reading in the middle of the PC clock's minute,
    // so rounding never shows the minute before the one the clock shows.
    const double systemDay = reading.day + reading.hour / 24.0 + (reading.minute + 0.5) / 1440.0;
    clock.systemJulianDate = JulianDateFromCalendar(systemDay, reading.month, reading.year);
    clock.chosenJulianDate = clock.systemJulianDate + clock.clockOffsetDays;
    const CalendarTime chosen = CalendarTimeFromJulianDate(clock.chosenJulianDate);
    clock.year = chosen.year;
    clock.month = chosen.month;
    clock.day = chosen.day;
    clock.hour = chosen.hour;
    clock.minute = chosen.minute;
}

void SetClockOffset(const ClockReading& reading, ChosenClock& clock, double day, float month, float year) {
    // Seconds are left out on both sides, so the chosen minute turns over
    // together with the PC clock's.
    const double systemDay = reading.day + reading.hour / 24.0 + reading.minute / 1440.0;
    const double systemJulianDate = JulianDateFromCalendar(systemDay, reading.month, reading.year);
    clock.clockOffsetDays = JulianDateFromCalendar(day, month, year) - systemJulianDate;
}
