// The user's chosen instant: the PC clock plus the stored offset in days.
// Every use takes one reading of the clock, so date and time always belong to
// the same instant, also across midnight.
#pragma once

class Machine;
struct ClockReading;
struct ChosenClock;

// Reads the PC clock once and refreshes systemJulianDate, chosenJulianDate
// and the chosen calendar fields (year, month, day, hour, minute).
void ReadChosenClock(Machine& machine, ChosenClock& clock);
// Sets clockOffsetDays so that the chosen instant becomes the entered one;
// day carries the time of day as its fraction (day + hour/24 + minute/1440).
void SetClockOffset(Machine& machine, ChosenClock& clock, double day, float month, float year);

// The same from a reading already taken.
void ReadChosenClock(const ClockReading& reading, ChosenClock& clock);
void SetClockOffset(const ClockReading& reading, ChosenClock& clock, double day, float month, float year);
