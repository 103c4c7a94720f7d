// The map palette: for each map (1 elevation, 2 natural) and brightness level
// 1 to 15 a night row (attributes 0-7) and a day row (attributes 8-15), each
// of eight colours in 6-bit channels.
#pragma once
#include <array>
#include <cstdint>

#include "platform/devices/vga.h"

struct MapOptions;

using PaletteRow = std::array<Rgb666, 8>;
// 60 rows in the order map 1 night (levels 1-15), map 1 day, map 2 night, map 2 day.
const std::array<PaletteRow, 60>& PaletteTable();
// The row of a map (1 or 2), level (1-15) and half.
enum class PaletteHalf {
    Night,
    Day
};
const PaletteRow& PaletteRowOf(int mapNumber, int level, PaletteHalf half);

// The 16 entries for mapNumber and brightness.
std::array<Rgb666, 16> MapPalette(int mapNumber, int level);
// Sets all 16 entries of the card at once.
void ApplyPalette(Vga& vga, const MapOptions& options);
// Brightness and map number clamped to what the table has (1-15, 1-2).
void ClampMapOptions(MapOptions& options);
