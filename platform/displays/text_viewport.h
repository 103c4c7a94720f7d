// Which rows of a text screen a terminal with fewer rows shows. Blank rows at
// the top and bottom go first, and nothing else while the rest fits. When it
// does not, the row of the prompt (the cursor's row, or the last written row
// above a cursor on an empty row) stays on the last terminal row, a sign row
// above it tells how many rows are hidden, and the rows above the sign show
// a window that scrolls over the others, from the top at first.
#pragma once
#include <vector>

struct TextViewport {
    std::vector<int> shownRows;  // per terminal row: the screen row (from 1), 0 for none
    int signRow = -1;            // the terminal row of the sign (from 0), -1 when nothing is hidden
    int hiddenAbove = 0, hiddenBelow = 0;
    int scroll = 0;      // the window's offset, kept within its range
    int windowRows = 0;  // how many rows the window shows (0 when nothing is hidden)
};

// blankRows[i]: screen row i + 1 shows nothing. cursorRow from 1.
TextViewport LayOutTextRows(const std::vector<bool>& blankRows, int cursorRow, int terminalRows, int scroll);
