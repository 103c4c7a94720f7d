// Greenwich hour and minute, counted in whole minutes of the day.
#include "vga/greenwich_clock.h"

#include <cmath>

GreenwichClock GreenwichClockOf(int16_t hour, int16_t minute, float dstFlag, float zone) {
    // Zones are typed as decimals; the small allowance keeps 18.25 x 60 from
    // falling a minute short through rounding.
    const float dayMinutes = static_cast<float>(hour * 60 + minute) + (zone - dstFlag) * 60.0f;
    int total = static_cast<int>(std::floor(dayMinutes + 0.001f)) % 1440;
    if (total < 0) total += 1440;
    return GreenwichClock{static_cast<int16_t>(total / 60), static_cast<int16_t>(total % 60)};
}
