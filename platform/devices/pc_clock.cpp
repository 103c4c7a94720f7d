// The PC clock: the observer's local civil time as seconds since 0001-01-01,
// read from the system's UTC (shifted by the observer's offset or to a chosen
// start) or from a virtual clock.
#include "platform/devices/pc_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace {

constexpr double SecondsPerDay = 86400.0;

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's
// days_from_civil, shifted to year 1).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // The 153 days of five months from March give the month starts by integer division: April is
    // month 1, (153 + 2) / 5 = 31 days after 1 March.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int64_t daysTo0001 = 306;  // from 0000-03-01 to 0001-01-01
    // 1 January of year 1 becomes year 0, day 306, so the subtraction makes it day 0.
    return era * 146097 + dayOfEra - daysTo0001;
}

struct CivilDate {
    int64_t year;
    int month, day;
};

// The inverse of DaysFromCivil; both must use the same 306-day shift and March-based year.
CivilDate CivilFromDays(int64_t days) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where a plain division would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

class MachineTime : public SystemTime {
public:
    double UtcSeconds() const override {
        const double sinceUnixEpoch =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // Moves the Unix epoch to this clock's zero: 719162 days lie between 0001-01-01 and
        // 1970-01-01.
        return SecondsFromCivil(1970, 1, 1, 0, 0, 0) + sinceUnixEpoch;
    }
    double LocalOffsetSeconds() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Seconds east of UTC, with daylight saving included when it is in force now.
        return static_cast<double>(local.tm_gmtoff);
    }
};

// Gives -1 on the first character that is no digit. The caller must make sure that the text
// reaches from + count.
int Digits(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A number of zero or more with zeros in front to at least width digits.
std::string ZeroPadded(int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[(month - 1) % 12];
}

double SecondsFromCivil(int year, int month, int day, int hour, int minute, double second) {
    return static_cast<double>(DaysFromCivil(year, month, day)) * SecondsPerDay + hour * 3600.0 + minute * 60.0 + second;
}

ClockReading ReadingAt(double seconds) {
    // Rounding down, not toward zero, keeps the time of day from going negative: -1 second is day
    // -1 at 86399 seconds, or 23:59:59.
    const double days = std::floor(seconds / SecondsPerDay);
    const CivilDate date = CivilFromDays(static_cast<int64_t>(days));
    ClockReading r;
    r.secondsSinceMidnight = seconds - days * SecondsPerDay;
    // Fractions of a second are dropped from the fields but stay in secondsSinceMidnight: 3725.9
    // reads as 01:02:05.
    const int whole = static_cast<int>(std::floor(r.secondsSinceMidnight));
    r.year = static_cast<int16_t>(date.year);
    r.month = static_cast<int16_t>(date.month);
    r.day = static_cast<int16_t>(date.day);
    r.hour = static_cast<int16_t>(whole / 3600);
    r.minute = static_cast<int16_t>(whole / 60 % 60);
    r.second = static_cast<int16_t>(whole % 60);
    r.dateText = ZeroPadded(r.month, 2) + "-" + ZeroPadded(r.day, 2) + "-" + ZeroPadded(r.year, 4);
    r.timeText = ZeroPadded(r.hour, 2) + ":" + ZeroPadded(r.minute, 2) + ":" + ZeroPadded(r.second, 2);
    return r;
}

std::shared_ptr<const SystemTime> MachineSystemTime() { return std::make_shared<MachineTime>(); }

// A negative start means that the clock follows the present. The body has to read m_system, since
// the parameter has been moved from.
PcClock::PcClock(Source source, double startSeconds, std::shared_ptr<const SystemTime> system)
    : m_source(source), m_system(std::move(system)), m_followsPresent(startSeconds < 0) {
    const double utcNow = m_system->UtcSeconds();
    // A system clock with a chosen start keeps only the difference: start 100 at UTC 1000 stores
    // -900, so at UTC 1005 it reads 105.
    if (source == Source::Virtual) m_virtualSeconds = m_followsPresent ? utcNow : startSeconds;
    else if (!m_followsPresent) m_startShiftSeconds = startSeconds - utcNow;
}

double PcClock::NowSeconds() const {
    if (m_source == Source::Virtual) return m_virtualSeconds;
    return m_system->UtcSeconds() + (m_followsPresent ? m_utcOffsetSeconds : m_startShiftSeconds);
}

// Returns how far the clock jumped, so repeating an offset gives 0. A clock with a chosen start
// ignores offsets. The virtual clock holds a plain time, so the difference is added to it, while
// the system clock applies the offset at each reading.
double PcClock::SetUtcOffset(double seconds) {
    if (!m_followsPresent) return 0;
    const double moved = seconds - m_utcOffsetSeconds;
    m_utcOffsetSeconds = seconds;
    if (m_source == Source::Virtual) m_virtualSeconds += moved;
    return moved;
}

std::optional<double> PcClock::SystemLocalOffsetSeconds() const {
    // Only a system clock that follows the present has a use for the machine's offset.
    if (m_source == Source::Virtual || !m_followsPresent) return std::nullopt;
    return m_system->LocalOffsetSeconds();
}

ClockReading PcClock::Read() const { return ReadingAt(NowSeconds()); }

void PcClock::Advance(double seconds) {
    // The system clock runs by itself; only the virtual one is moved.
    if (m_source == Source::Virtual && seconds > 0) m_virtualSeconds += seconds;
}

double PcClock::SecondsToNextSecond() const {
    const double now = NowSeconds();
    // At 10.25 this is 0.75; exactly on a second it is a full 1.0, and the fallback below keeps
    // the result above zero.
    const double left = std::floor(now) + 1.0 - now;
    return left > 0 ? left : 1.0;
}

std::optional<double> ParseClockStart(const std::string& text) {
    // The length is tested first, which makes every fixed index here and in the Digits calls
    // valid. The form is 2024-02-29T23:59:59.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The -1 from Digits fails these lower bounds, so bad digits need no test of their own. The
    // month is checked before DaysInMonth uses it.
    if (year < 1 || year > 3000 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return SecondsFromCivil(year, month, day, hour, minute, second);
}
