// Printing helpers shared by the text forms.
#include "screens/text_forms.h"

#include "platform/machine.h"

// Gives the text forms their common start and their placing of lines: a form first makes sure of
// the text mode, then clears in its colour and prints at fixed rows. The mode is set only when it
// differs.
void EnsureTextScreen(Machine& machine) {
    if (machine.Mode() != ScreenMode::Text25) machine.SetMode(ScreenMode::Text25);
}

void ClearInColour(TextScreen& text, int foreground) {
    text.SetColour(foreground, 0);
    text.Clear();
}

void PrintRows(TextScreen& text, int firstRow, std::span<const std::string_view> lines) {
    int row = firstRow;
    for (std::string_view line : lines) PrintAt(text, row++, 1, line);
}

// A line of 20 characters on 80 columns starts at (80 - 20) / 2 + 1 = 31. A line as wide as the
// screen or wider starts at column 1.
void PrintCentred(TextScreen& text, int row, std::string_view line) {
    const int width = static_cast<int>(line.size());
    PrintAt(text, row, width >= text.Columns() ? 1 : (text.Columns() - width) / 2 + 1, line);
}

void PrintDegrees(TextScreen& text, float degrees, bool negativeZero) {
    if (negativeZero && degrees == 0)
        text.Print("-0 ");
    else
        text.PrintNumber(degrees);
}
