// Points inside the parts of zones that the fill from a zone's strip along
// the bottom of the map does not reach (islands, parts cut off by other
// zones), tried by both editions' zone finders; each edition's outlines add
// one point of their own.
#pragma once
#include <cstdint>
#include <span>

struct ZoneSeed {
    int16_t zone;                     // hours west of Greenwich, 0 to 23
    float longitudeDeg, latitudeDeg;  // west positive
};

std::span<const ZoneSeed> SharedZoneSeeds();
