// The distance of the Sun or the Moon from the Earth, as the almanac shows it.
#pragma once

struct BodyDistance {
    double distanceMiles = 0;   // statute miles
    float distancePercent = 0;  // of the body's mean distance
};
