// The cells the terminal shows and the bytes that change them.
#include "platform/displays/terminal_writer.h"

#include <cassert>
#include <cstring>
#include <optional>

#include "platform/devices/cp437_text.h"

// Keeps a copy of what the terminal shows and appends to the caller's string only the bytes that
// turn it into the wanted picture. Resize has to come first with the current size, since it makes
// the copy that Show asserts to match. Show updates the copy as it writes, so the bytes in out
// must reach the terminal, or later comparisons skip cells that are in fact stale.
bool TerminalWriter::Resize(int columns, int rows, std::string& out) {
    if (columns == m_columns && rows == m_rows) return false;
    m_columns = columns;
    m_rows = rows;
    m_shown.assign(static_cast<size_t>(m_columns) * m_rows, ShownCell{});
    out += "\x1b[0m\x1b[2J";
    return true;
}

void TerminalWriter::Show(std::span<const ShownCell> cells, std::span<const uint8_t> rowsToCompare, std::string& out) {
    assert(cells.size() == m_shown.size() && rowsToCompare.size() == static_cast<size_t>(m_rows));
    // No cell lies at -1, so the first changed cell is given a position; a changed cell right
    // after it needs none, as printing moves the cursor on.
    int cursorRow = -1, cursorColumn = -1;
    std::optional<TerminalColour> foreground, background;  // as last set
    for (int row = 0; row < m_rows; ++row) {
        if (!rowsToCompare[static_cast<size_t>(row)]) continue;
        const size_t rowStart = static_cast<size_t>(row) * m_columns;
        if (std::memcmp(&cells[rowStart], &m_shown[rowStart], m_columns * sizeof(ShownCell)) == 0) continue;
        for (int column = 0; column < m_columns; ++column) {
            size_t i = rowStart + column;
            if (cells[i] == m_shown[i]) continue;
            if (row != cursorRow || column != cursorColumn)
                out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
            const ShownCell& cell = cells[i];
            const bool pixels = cell.character == UpperHalfBlock;
            // A terminal row holds two pixel rows, so row 3 asks for the colours of pixel rows 6
            // and 7.
            const TerminalColour upper = pixels ? m_colours.OfPixel(cell.foreground, column, 2 * row) : m_colours.OfCharacter(cell.foreground);
            const TerminalColour lower =
                pixels ? m_colours.OfPixel(cell.background, column, 2 * row + 1) : m_colours.OfCharacter(cell.background);
            // An empty optional differs from every colour, so the first cell drawn sets both;
            // later cells send a sequence only on a change.
            if (upper != foreground) out += m_colours.Sequence(*(foreground = upper), ColourPlane::Foreground);
            if (lower != background) out += m_colours.Sequence(*(background = lower), ColourPlane::Background);
            AppendUtf8(out, cell.character);
            m_shown[i] = cell;
            cursorRow = row;
            // After the last column the terminal's cursor waits to wrap: place it anew.
            cursorColumn = column + 1 < m_columns ? column + 1 : -1;
        }
    }
}
