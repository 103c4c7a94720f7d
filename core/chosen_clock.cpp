// The chosen clock: the PC clock's Julian date plus clockOffsetDays, turned
// back into the calendar fields the screens show.
#include "core/chosen_clock.h"

#include "astro/calendar.h"
#include "core/program_state.h"
#include "platform/machine.h"

void ReadChosenClock(Machine& machine, ProgramState& state) { ReadChosenClock(machine.Clock().Read(), state); }

void SetClockOffset(Machine& machine, ProgramState& state, double day, float month, float year) {
    SetClockOffset(machine.Clock().Read(), state, day, month, year);
}

void ReadChosenClock(const ClockReading& reading, ProgramState& state) {
    // The half minute puts the reading in the middle of the PC clock's minute,
    // so rounding never shows the minute before the one the clock shows.
    const double systemDay = reading.day + reading.hour / 24.0 + (reading.minute + 0.5) / 1440.0;
    state.systemJulianDate = JulianDateFromCalendar(systemDay, reading.month, reading.year);
    state.chosenJulianDate = state.systemJulianDate + state.clockOffsetDays;
    const CalendarTime chosen = CalendarTimeFromJulianDate(state.chosenJulianDate);
    state.year = chosen.year;
    state.month = chosen.month;
    state.day = chosen.day;
    state.hour = chosen.hour;
    state.minute = chosen.minute;
}

void SetClockOffset(const ClockReading& reading, ProgramState& state, double day, float month, float year) {
    // Seconds are left out on both sides, so the chosen minute turns over
    // together with the PC clock's.
    const double systemDay = reading.day + reading.hour / 24.0 + reading.minute / 1440.0;
    const double systemJulianDate = JulianDateFromCalendar(systemDay, reading.month, reading.year);
    state.clockOffsetDays = JulianDateFromCalendar(day, month, year) - systemJulianDate;
}
