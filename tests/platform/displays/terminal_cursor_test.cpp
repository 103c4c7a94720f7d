/*
 * Checks the exact bytes TerminalCursor::Follow leaves in a redraw so that the terminal's cursor
 * stands in the text cursor's cell while lit. Follow writes only what changes, so its output
 * depends on the calls before it.
 */
#include "platform/displays/terminal_cursor.h"

#include <gtest/gtest.h>

namespace {

// A view of a text screen whose rows 1 to rows stand on the terminal rows from
// firstTerminalRow on.
TextViewport RowsFrom(int firstTerminalRow, int firstScreenRow, int rows) {
    TextViewport view;
    view.shownRows.assign(24, 0);
    // The index is a terminal row from 0, the value a screen row from 1; 0 marks a terminal row
    // showing none.
    for (int i = 0; i < rows; ++i) view.shownRows[static_cast<size_t>(firstTerminalRow + i)] = firstScreenRow + i;
    return view;
}

TEST(TerminalCursor, ShowsInTheCursorsCellWhileLitAndHidesOtherwise) {
    const TextViewport whole = RowsFrom(0, 1, 24);
    struct Step {
        const char* what;
        std::optional<TextCursor> cursor;
        TextViewport view;
        std::string redraw;  // what the redraw wrote before
        std::string out;     // and what it writes then
    };
    // The order matters, as one cursor goes through all steps. With screen row 20 at index 2, row
    // 30 is at index 12, hence terminal row 13 in the sequence.
    const Step steps[] = {
        {"lit", TextCursor{5, 10, true}, whole, "", "\x1b[5;10H\x1b[?25h"},
        {"lit again, nothing drawn", TextCursor{5, 10, true}, whole, "", ""},
        {"cells drawn while lit", TextCursor{5, 11, true}, whole, "a", "\x1b[?25la\x1b[5;11H\x1b[?25h"},
        {"dark", TextCursor{5, 11, false}, whole, "", "\x1b[?25l"},
        {"dark, cells drawn", TextCursor{5, 11, false}, whole, "b", "b"},
        {"lit in a window of rows", TextCursor{30, 1, true}, RowsFrom(2, 20, 20), "", "\x1b[13;1H\x1b[?25h"},
        {"its row scrolled away", TextCursor{30, 1, true}, RowsFrom(2, 1, 20), "", "\x1b[?25l"},
        {"no prompt waits", std::nullopt, whole, "", ""},
    };
    TerminalCursor cursor;
    for (const Step& step : steps) {
        std::string out = step.redraw;
        cursor.Follow(step.cursor, step.view, 80, out);
        EXPECT_EQ(out, step.out) << step.what;
    }
}

TEST(TerminalCursor, HidesACursorTheTerminalMayShowAfterItWasTakenAnew) {
    TerminalCursor cursor;
    std::string out;
    // After this the cursor's state counts as unknown, so hiding is written even though no cursor
    // is wanted.
    cursor.Forget();
    cursor.Follow(std::nullopt, RowsFrom(0, 1, 24), 80, out);
    EXPECT_EQ(out, "\x1b[?25l");
}

}  // namespace
