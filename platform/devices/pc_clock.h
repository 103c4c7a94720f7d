// The PC clock: the observer's local time. Two sources: the system's clock
// (its UTC plus the observer's offset, or started at a given local instant
// and then running at real speed), or a virtual clock for headless runs that
// moves only when the program waits, so a scripted run shows the same
// screens on every machine.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One reading of the clock: date, time and seconds all from the same instant,
// so a read across midnight can never mix two days.
struct ClockReading {
    std::string dateText;  // "MM-DD-YYYY", four-digit year (years 1 to 3000)
    std::string timeText;  // "HH:MM:SS"
    double secondsSinceMidnight = 0;
    int16_t month = 1, day = 1, year = 2000, hour = 0, minute = 0, second = 0;
};

// The system's own time as the PC clock reads it; tests give one of their
// own, so that nothing they check depends on the machine's clock or zone.
class SystemTime {
public:
    virtual ~SystemTime() = default;
    // Now, as seconds since 0001-01-01T00:00:00 UTC (proleptic Gregorian).
    virtual double UtcSeconds() const = 0;
    // The system's local time minus UTC now, in seconds (its time zone and
    // daylight saving).
    virtual double LocalOffsetSeconds() const = 0;
};
// The machine's real clock and time zone.
std::shared_ptr<const SystemTime> MachineSystemTime();

class PcClock {
public:
    enum class Source {
        System,
        Virtual
    };
    // start: seconds since 0001-01-01T00:00:00 (proleptic Gregorian) of the
    // observer's local time; negative = follow the present: the system's UTC
    // plus the observer's offset (SetUtcOffset).
    PcClock(Source source, double startSeconds, std::shared_ptr<const SystemTime> system = MachineSystemTime());

    ClockReading Read() const;
    // Virtual clock only: lets time pass (the machine calls this while the program waits).
    void Advance(double seconds);
    Source ClockSource() const { return m_source; }
    // Seconds (with fraction) until the next change of the clock's whole second.
    double SecondsToNextSecond() const;

    // A clock that follows the present shows the system's UTC plus this
    // offset (seconds, east positive); a virtual one moves by the change.
    // Returns how many seconds the reading moved: 0 for a clock started at a
    // given time, which keeps its own course.
    double SetUtcOffset(double seconds);
    // The system's local time minus UTC now, in seconds; none on a virtual
    // clock or one started at a given time, whose run must not depend on the
    // machine's time zone.
    std::optional<double> SystemLocalOffsetSeconds() const;

private:
    double NowSeconds() const;  // seconds since 0001-01-01 local

    Source m_source;
    std::shared_ptr<const SystemTime> m_system;
    bool m_followsPresent;
    double m_virtualSeconds = 0;
    double m_utcOffsetSeconds = 0;   // following the present: the observer's offset
    double m_startShiftSeconds = 0;  // System source with a start: start minus the system's UTC at launch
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
// nothing on anything else.
std::optional<double> ParseClockStart(const std::string& text);
