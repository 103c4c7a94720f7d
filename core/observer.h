// The observer and zone of ProgramState as the astronomy engine takes them.
#pragma once

#include "astro/calendar.h"
#include "astro/observer.h"
#include "core/program_state.h"

inline Observer ObserverOf(const ObserverAndZone& observer) {
    return {observer.latitude.decimal, observer.longitude.decimal, observer.zone, observer.dstFlag,
            ZoneOffsetDays(observer.zone, observer.zoneSide)};
}
