// The 60-row palette table, built from the rules of each channel, and its use.
#include "vga/palette_table.h"

#include <algorithm>

#include "core/program_state.h"

namespace {
// Computes colour rows for two maps at fifteen brightness levels and loads a chosen pair into the
// VGA palette. Channels grow with level b by plain or capped sums or, where steps are uneven, by
// the lists here, read at b - 1. The row builders fill one table on first use; lookups clamp map
// and level, then join a night and a day row.
constexpr int yellow[15] = {49, 52, 55, 58, 61, 62, 63, 63, 63, 63, 63, 63, 63, 63, 63};
constexpr int green12[15] = {16, 16, 17, 17, 18, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int green5[15] = {5, 6, 7, 8, 9, 10, 12, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int green10[15] = {8, 8, 9, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int blue10[15] = {4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

Rgb666 Rgb(int red, int green, int blue) {
    return Rgb666{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}
// Halves with rounding up, so a channel gains one step every second level: 1 and 2 give 1, 3 gives
// 2.
int HalfUp(int b) { return (b + 1) / 2; }

// Green of the fifth colour stops at 10 from level 11 and blue of the seventh at 8 from level 10,
// while their reds keep rising.
PaletteRow Map1Night(int b) {
    return {Rgb(0, 0, 0), Rgb(0, 0, 16 + b),
            Rgb(0, 4 + b, 0), Rgb(4 + b, 6 + b, 0),
            Rgb(9 + b, std::min(10, 4 + HalfUp(b)), 0), Rgb(14 + b, 0, 0),
            Rgb(6 + b, 0, std::min(8, 5 + (b - 1) / 3)), Rgb(12 + 2 * b, 12 + 2 * b, 16 + 2 * b)};
}
PaletteRow Map1Day(int b) {
    const int y = yellow[b - 1];
    return {Rgb(y, y, 0), Rgb(0, 5 + b, std::min(45, 35 + b)),
            Rgb(0, 13 + b, 0), Rgb(12 + b, 14 + b, 0),
            Rgb(23 + b, green12[b - 1], 0), Rgb(23 + b, 0, 0),
            Rgb(18 + b, 0, 13 + b), Rgb(28 + b, 28 + b, 28 + b)};
}
PaletteRow Map2Night(int b) {
    return {Rgb(0, 0, 0), Rgb(0, 0, 11 + b),
            Rgb(0, 5 + HalfUp(b), 1 + HalfUp(b)), Rgb(19 + b, 7 + b, 0),
            Rgb(13 + b, 5 + b, 0), Rgb(0, green5[b - 1], 0),
            Rgb(20 + b, 13 + b, 7 + b), Rgb(12 + 2 * b, 12 + 2 * b, 16 + 2 * b)};
}
PaletteRow Map2Day(int b) {
    const int y = yellow[b - 1];
    return {Rgb(y, y, 0), Rgb(0, 5 + b, 26 + b),
            Rgb(0, green10[b - 1], blue10[b - 1]), Rgb(25 + b, 11 + b, 0),
            Rgb(17 + b, 7 + b, 0), Rgb(0, 7 + b, 0),
            Rgb(36 + b, 21 + b, 8 + b), Rgb(28 + b, 28 + b, 28 + b)};
}

std::array<PaletteRow, 60> BuildTable() {
    std::array<PaletteRow, 60> table{};
    for (int b = 1; b <= 15; ++b) {
        table[b - 1] = Map1Night(b);
        table[15 + b - 1] = Map1Day(b);
        table[30 + b - 1] = Map2Night(b);
        table[45 + b - 1] = Map2Day(b);
    }
    return table;
}
}  // namespace

const std::array<PaletteRow, 60>& PaletteTable() {
    static const std::array<PaletteRow, 60> table = BuildTable();
    return table;
}

const PaletteRow& PaletteRowOf(int mapNumber, int level, PaletteHalf half) {
    const int map = std::clamp(mapNumber, 1, 2), b = std::clamp(level, 1, 15);
    // Each map takes 30 rows, night before day: map 2, day, level 3 gives 30 + 15 + 3 - 1 = 47.
    return PaletteTable()[(map - 1) * 30 + (half == PaletteHalf::Day ? 15 : 0) + b - 1];
}

std::array<Rgb666, 16> MapPalette(int mapNumber, int level) {
    std::array<Rgb666, 16> entries{};
    const PaletteRow& night = PaletteRowOf(mapNumber, level, PaletteHalf::Night);
    const PaletteRow& day = PaletteRowOf(mapNumber, level, PaletteHalf::Day);
    for (int i = 0; i < 8; ++i) {
        entries[i] = night[i];
        // Day colour i sits 8 above night colour i, so setting bit 3 of a pixel's attribute turns
        // night into day: 2 becomes 10.
        entries[i + 8] = day[i];
    }
    return entries;
}

void ApplyPalette(Vga& vga, const MapOptions& options) {
    const std::array<Rgb666, 16> entries = MapPalette(options.mapNumber, options.brightness);
    for (int i = 0; i < 16; ++i) vga.SetPalette(i, entries[i]);
}

void ClampMapOptions(MapOptions& options) {
    // The type is spelled out because the bounds are int literals and std::clamp needs one type
    // for all three arguments.
    options.brightness = std::clamp<int16_t>(options.brightness, 1, 15);
    options.mapNumber = std::clamp<int16_t>(options.mapNumber, 1, 2);
}
