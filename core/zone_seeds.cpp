// The zone fill points both editions share.
#include "core/zone_seeds.h"

#include <array>

namespace {
// clang-format off
constexpr std::array<ZoneSeed, 17> SharedSeeds = {{
    {22, -27, 63},  {21, -30, 55},  {19, -75, 75},  {17, -90, 60},  {15, -120, 70}, {14, -135, 70},
    {13, -150, 70}, {12, -165, 60}, {12, 178, 78},  {12, 178, -30}, {11, 165, 78},  {11, -178, 65},
    {10, -178, 54}, {10, 150, 78},  {5, 75, 30},    {2, 25, 78},    {0, 0, 75},
}};
// clang-format on
}  // namespace

std::span<const ZoneSeed> SharedZoneSeeds() { return SharedSeeds; }
