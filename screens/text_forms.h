// Small printing helpers shared by the text forms.
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

class Machine;
class TextScreen;

// The forms run on the 80 x 25 text screen; a form shown after a graphics
// screen (the zone map) switches back to it.
void EnsureTextScreen(Machine& machine);
// Clears the screen in the given colour (background 0), cursor to row 1.
void ClearInColour(TextScreen& text, int foreground);
// Prints the lines one per row from firstRow, each from column 1.
void PrintRows(TextScreen& text, int firstRow, std::span<const std::string_view> lines);
inline void PrintRows(TextScreen& text, int firstRow, std::initializer_list<std::string_view> lines) {
    PrintRows(text, firstRow, std::span<const std::string_view>(lines.begin(), lines.size()));
}
// Prints text in the middle of an 80-column row.
void PrintCentred(TextScreen& text, int row, std::string_view line);
// A degrees value as plain number print, keeping a "-0" ("-0 " instead of " 0 ").
void PrintDegrees(TextScreen& text, float degrees, bool negativeZero);
