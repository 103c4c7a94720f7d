// The terminal's cursor following the text cursor.
#include "platform/displays/terminal_cursor.h"

#include <algorithm>

namespace {

constexpr char HideCursor[] = "\x1b[?25l";
constexpr char ShowCursor[] = "\x1b[?25h";

}  // namespace

void TerminalCursor::Follow(const std::optional<TextCursor>& cursor, const TextViewport& view, int columns,
                            std::string& out) {
    std::optional<Place> wanted;
    // An unlit cursor or a column past the terminal's width leaves wanted empty, which hides the
    // cursor below.
    if (cursor && cursor->lit && cursor->column <= columns) {
        const auto row = std::find(view.shownRows.begin(), view.shownRows.end(), cursor->row);
        if (row != view.shownRows.end()) wanted = Place{static_cast<int>(row - view.shownRows.begin()), cursor->column - 1};
    }
    const bool drew = !out.empty();
    // Hidden while the cells are drawn, so that it does not run across them.
    if (drew && m_visible) {
        out.insert(0, HideCursor);
        // This also defeats the early return below, so the cursor is placed and shown again after
        // the redraw has moved it.
        m_visible = false;
    }
    if (!wanted) {
        if (m_visible) out += HideCursor;
        m_visible = false;
        return;
    }
    if (m_visible && m_at == *wanted) return;
    // The sequence counts from 1, row first: text column 10 on the fifth shown row is Place{4, 9}
    // and gives ESC [ 5 ; 10 H.
    out += "\x1b[" + std::to_string(wanted->row + 1) + ";" + std::to_string(wanted->column + 1) + "H";
    if (!m_visible) out += ShowCursor;
    m_visible = true;
    m_at = *wanted;
}
