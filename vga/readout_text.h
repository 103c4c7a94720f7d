// The texts of the mouse read-out: latitude of a row, longitude of a screen
// column on the turned map, and the city table's column of a screen column.
#pragma once
#include <string>

// " Lat:  +dd mm " (row 27 from column 67); minutes rounded, 60 carried.
std::string ReadoutLatitudeText(float latitudeDeg);
// " Lon: +ddd mm ": 258.125 - 0.625 (x + cutColumn) degrees, west positive.
std::string ReadoutLongitudeText(int x, int cutColumn);
// The city table's column of screen column x: x + cutColumn, less 576 while above 639.
int ReadoutLookupColumn(int x, int cutColumn);
