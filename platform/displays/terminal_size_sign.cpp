// The sign of a terminal too small for its screen.
#include "platform/displays/terminal_size_sign.h"

#include "platform/devices/cp437_text.h"

// Compares the terminal's size with what the screen mode needs and words the shortfall, then lays
// such a sign into the row-major cells that TerminalWriter::Show takes.
std::optional<std::string> TooSmallSign(ScreenMode mode, int textColumns, int columns, int rows) {
    if (IsTextMode(mode)) {
        if (columns >= textColumns) return std::nullopt;
        return "Terminal too small: need " + std::to_string(textColumns) + " columns, have " + std::to_string(columns);
    }
    if (columns >= PictureColumnsNeeded && rows >= PictureRowsNeeded) return std::nullopt;
    return "Terminal too small: need " + std::to_string(PictureColumnsNeeded) + " x " + std::to_string(PictureRowsNeeded) +
           ", have " + std::to_string(columns) + " x " + std::to_string(rows);
}

std::vector<ShownCell> SignAlone(const std::string& sign, int columns, int rows) {
    std::vector<ShownCell> cells(static_cast<size_t>(columns) * rows);
    // A sign longer than the row is cut, not wrapped: 10 columns show "Terminal t". The cells left
    // over keep ShownCell's defaults, a space on black.
    for (size_t i = 0; i < sign.size() && i < static_cast<size_t>(columns); ++i)
        cells[i] = {ShownUnicode(static_cast<uint8_t>(sign[i])), SignForeground, SignBackground};
    return cells;
}
