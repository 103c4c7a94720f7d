// The refresh timetable of the CGA map.
#include "cga/map_refresh.h"

#include "astro/numeric.h"
#include "platform/devices/pc_clock.h"

// Matches the clock against the last second served and the Greenwich hour last composed. Due
// leaves that hour alone, so Composed must follow every rebuild, or a changed hour would ask for
// another each minute.
MapRefresh MapRefreshClock::Due(const ClockReading& now, int16_t minute, float gmtHours) {
    if (now.second != 1) return MapRefresh::None;
    const std::string second = now.dateText + ' ' + now.timeText;
    if (second == m_lastRefreshSecond) return MapRefresh::None;
    MapRefresh due = MapRefresh::None;
    // Tested first, because minute 0 is a multiple of 5 too.
    if (minute == 0 || static_cast<int>(FloorOf(gmtHours)) != m_composedGmtHour)
        due = MapRefresh::Rebuild;
    else if (minute % 5 == 0)
        due = MapRefresh::Turn;
    if (due != MapRefresh::None) m_lastRefreshSecond = second;
    return due;
}

void MapRefreshClock::Composed(const ClockReading& now, float gmtHours) {
    m_lastRefreshSecond = now.dateText + ' ' + now.timeText;
    m_composedGmtHour = static_cast<int>(FloorOf(gmtHours));
}
