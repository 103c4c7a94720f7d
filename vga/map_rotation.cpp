// The mean Sun's hour angle and the cut of the map picture that follows from it.
#include "vga/map_rotation.h"

#include "astro/numeric.h"
#include "core/program_state.h"

MapRotation ComputeMapRotation(int16_t hour, int16_t minute, float dstFlag, float zone) {
    MapRotation rotation;
    float g = static_cast<float>(hour) + static_cast<float>(minute) / 60.0f - dstFlag - (12.0f - zone);
    if (g < 0) g += 24.0f;
    if (g >= 24.0f) g -= 24.0f;
    rotation.meanSunHourAngle = g;
    // G below 24 keeps the column at 638 at most; the guard holds it there when
    // a zone with many decimals brings 63 + 24 G within rounding of 639.
    const float column = FloorOf(63.0f + 24.0f * g);
    rotation.dateLineColumn = static_cast<int16_t>(column > 638.0f ? 638.0f : column);
    rotation.cutColumn = static_cast<int16_t>(701 - rotation.dateLineColumn);
    return rotation;
}

MapRotation ComputeMapRotation(const ChosenClock& clock, const ObserverAndZone& observer) {
    return ComputeMapRotation(clock.hour, clock.minute, observer.dstFlag, observer.zone);
}

float TurnedLongitudeColumn(float lonDeg, const MapRotation& rotation) {
    float x = 413.0f - static_cast<float>(rotation.cutColumn) - 1.6f * lonDeg;
    while (x < 63.0f) x += 576.0f;
    return x;
}
