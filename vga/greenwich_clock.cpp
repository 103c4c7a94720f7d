// Greenwich hour and minute, counted in whole minutes of the day.
#include "vga/greenwich_clock.h"

#include <cmath>

#include "core/program_state.h"

GreenwichClock GreenwichClockOf(const ChosenClock& clock, const ObserverAndZone& observer) {
    // Zones are typed as decimals; the small allowance keeps 18.25 x 60 from
    // falling a minute short through rounding.
    const float dayMinutes =
        static_cast<float>(clock.hour * 60 + clock.minute) + (observer.zone - observer.dstFlag) * 60.0f;
    int total = static_cast<int>(std::floor(dayMinutes + 0.001f)) % 1440;
    if (total < 0) total += 1440;
    return GreenwichClock{static_cast<int16_t>(total / 60), static_cast<int16_t>(total % 60)};
}
