// The text modes' cursor, as the VGA shows it while a prompt waits for a
// line: an underline in the cell where the next character goes (scan lines
// 13-14 of a 16-line cell, 6-7 of an 8-line one) in the cell's foreground
// colour, lit for 16 frames and dark for 16 at the display's 70 Hz.
#pragma once

struct TextCursor {
    int row = 1, column = 1;  // from 1
    bool lit = false;         // in the lit half of its blink
    bool operator==(const TextCursor&) const = default;
};

inline constexpr double CursorBlinkHalfPeriodSeconds = 16.0 / 70.0;

// Whether the cursor is lit at this clock reading (seconds since midnight,
// so that a virtual clock blinks it the same way in every run), and the
// seconds until it next turns on or off.
bool CursorLitAt(double secondsSinceMidnight);
double SecondsToCursorTurn(double secondsSinceMidnight);

// The scan lines of the underline in a cell of this many lines, from 0.
struct CursorScanLines {
    int first = 0, last = 0;
};
CursorScanLines CursorScanLinesOf(int cellHeight);
