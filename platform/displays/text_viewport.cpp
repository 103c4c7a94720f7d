// The window of rows of a text screen in a short terminal.
#include "platform/displays/text_viewport.h"

#include <algorithm>

// Picks a screen row for each terminal row in three steps: the whole screen if it fits, else the
// written rows with the prompt if those fit, else a scrolled window with the prompt held below it.
TextViewport LayOutTextRows(const std::vector<bool>& blankRows, int cursorRow, int terminalRows, int scroll) {
    const int screenRows = static_cast<int>(blankRows.size());
    TextViewport view;
    view.shownRows.assign(static_cast<size_t>(std::max(0, terminalRows)), 0);
    auto blank = [&](int row) { return blankRows[static_cast<size_t>(row - 1)]; };
    if (terminalRows >= screenRows) {
        for (int row = 1; row <= screenRows; ++row) view.shownRows[static_cast<size_t>(row - 1)] = row;
        return view;
    }
    cursorRow = std::clamp(cursorRow, 1, screenRows);
    int prompt = cursorRow;
    while (prompt > 1 && blank(prompt)) --prompt;
    // Nothing is written at or above the cursor, so its own row serves as the prompt.
    if (blank(prompt)) prompt = cursorRow;
    int first = prompt, last = prompt;
    for (int row = 1; row <= screenRows; ++row)
        if (!blank(row)) first = std::min(first, row), last = std::max(last, row);

    if (last - first + 1 <= terminalRows) {
        // Keeps the view inside the screen: 25 rows on 20 with first = 10 start at row 6, not 10.
        const int top = std::min(first, screenRows - terminalRows + 1);
        for (int i = 0; i < terminalRows; ++i) view.shownRows[static_cast<size_t>(i)] = top + i;
        return view;
    }
    std::vector<int> others;
    for (int row = first; row <= last; ++row)
        if (row != prompt) others.push_back(row);
    view.windowRows = std::max(0, terminalRows - 2);
    // Positive here, as the written rows did not fit: 25 rows on 20 leave 24 others, a window of
    // 18 and a range of 6.
    const int range = static_cast<int>(others.size()) - view.windowRows;
    view.scroll = std::clamp(scroll, 0, range);
    for (int i = 0; i < view.windowRows; ++i) view.shownRows[static_cast<size_t>(i)] = others[static_cast<size_t>(view.scroll + i)];
    view.hiddenAbove = view.scroll;
    view.hiddenBelow = range - view.scroll;
    view.signRow = terminalRows >= 2 ? terminalRows - 2 : -1;
    view.shownRows.back() = prompt;
    return view;
}
