// A system clock that stands still at a given UTC instant in a given time
// zone, for tests of what the PC clock takes from the system.
#pragma once
#include <memory>

#include "platform/devices/pc_clock.h"

class FixedSystemTime : public SystemTime {
public:
    FixedSystemTime(double utcSeconds, double localOffsetHours)
        : m_utcSeconds(utcSeconds), m_localOffsetSeconds(localOffsetHours * 3600) {}
    double UtcSeconds() const override { return m_utcSeconds; }
    double LocalOffsetSeconds() const override { return m_localOffsetSeconds; }

private:
    double m_utcSeconds, m_localOffsetSeconds;
};

inline std::shared_ptr<const SystemTime> FixedSystemTimeAt(double utcSeconds, double localOffsetHours) {
    return std::make_shared<FixedSystemTime>(utcSeconds, localOffsetHours);
}
