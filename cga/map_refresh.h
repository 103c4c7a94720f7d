// When the CGA map is recomputed or turned: at second 1 of every minute that
// is a multiple of 5 the image turns one column; at second 1 of minute 0, and
// whenever the whole Greenwich hour differs from the one the map was composed
// for (zones with a fraction of an hour), everything is recomputed instead.
// Each trigger second is served once, and a composition made during a trigger
// second counts as that second's refresh.
#pragma once
#include <cstdint>
#include <string>

struct ClockReading;

enum class MapRefresh {
    None,
    Turn,
    Rebuild
};

class MapRefreshClock {
public:
    // What the pass at now must do; minute and gmtHours are those left by the
    // previous pass. Records the refresh, so a second pass in the same second gets None.
    MapRefresh Due(const ClockReading& now, int16_t minute, float gmtHours);
    // Records a composition (at entry or rebuild) made at now for gmtHours.
    void Composed(const ClockReading& now, float gmtHours);

private:
    std::string m_lastRefreshSecond;  // date and time text of the last refresh
    int m_composedGmtHour = -1;
};
