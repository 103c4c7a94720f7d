// The cities of the VGA map: each has a name, a dot on the map and a small
// window in which the mouse read-out names it. Columns are look-up columns
// (source column + 62, so 125 to 701 before reduction below 640); rows are
// screen rows.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

struct CityEntry {
    std::string_view name;                               // at most 19 characters
    int16_t dotColumn, dotRow;                           // where the dot is drawn
    int16_t firstColumn, lastColumn, firstRow, lastRow;  // the read-out window
    bool hasDot;
};

// The 256 cities in the order the read-out tests them.
std::span<const CityEntry> Cities();
// The first city whose window holds (t, y); empty when none does.
std::string_view CityNameAt(int t, int y);

struct CityDot {
    int16_t u, y;  // u = source column + 62; columns below 125 carry 576 more
};
// Every dot of the map: the cities' dots and two unnamed ones.
std::span<const CityDot> CityDots();
