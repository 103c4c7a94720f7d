// The PC clock. Two sources: the system's local time (optionally started at a
// given instant and then running at real speed), or a virtual clock for
// headless runs that moves only when the program waits, so a scripted run
// shows the same screens on every machine.
#pragma once
#include <cstdint>
#include <string>

// One reading of the clock: date, time and seconds all from the same instant,
// so a read across midnight can never mix two days.
struct ClockReading {
    std::string dateText;  // "MM-DD-YYYY", four-digit year (years 1 to 3000)
    std::string timeText;  // "HH:MM:SS"
    double secondsSinceMidnight = 0;
    int16_t month = 1, day = 1, year = 2000, hour = 0, minute = 0, second = 0;
};

class PcClock {
public:
    enum class Source {
        System,
        Virtual
    };
    // start: seconds since 0001-01-01T00:00:00 (proleptic Gregorian, local
    // time); negative = start from the system's local time.
    PcClock(Source source, double startSeconds);

    ClockReading Read() const;
    // Virtual clock only: lets time pass (the machine calls this while the program waits).
    void Advance(double seconds);
    Source ClockSource() const { return m_source; }
    // Seconds (with fraction) until the next change of the clock's whole second.
    double SecondsToNextSecond() const;

private:
    double NowSeconds() const;  // seconds since 0001-01-01 local

    Source m_source;
    double m_virtualSeconds = 0;
    double m_startOffsetSeconds = 0;  // System source with --clock: start minus system time at launch
};

// Conversion between a local civil instant and seconds since
// 0001-01-01T00:00:00 on the proleptic Gregorian calendar (years 1 to 3000
// are the clock's range; the arithmetic holds well beyond it).
double SecondsFromCivil(int year, int month, int day, int hour, int minute, double second);
// The reading of the clock at that instant.
ClockReading ReadingAt(double seconds);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Parses "YYYY-MM-DDTHH:MM:SS" (year 1-3000) into seconds since 0001-01-01;
// returns false on anything else.
bool ParseClockStart(const std::string& text, double& seconds);
