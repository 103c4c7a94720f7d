// What the terminal shows, cell by cell, and the bytes that bring it to a
// new picture of cells: only the cells that differ, each row compared whole
// first (an idle map changes two or three rows a second). A picture's half
// blocks are dithered where the terminal's palette has nothing near.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/displays/terminal_colour.h"

// The character of a cell of the picture: the upper half block, its
// foreground the upper pixel, its background the lower one.
inline constexpr char32_t UpperHalfBlock = U'\u2580';

// One character cell of the terminal as drawn: a Unicode character on colours 0xRRGGBB.
struct ShownCell {
    char32_t character = ' ';
    uint32_t foreground = 0, background = 0;
    bool operator==(const ShownCell&) const = default;
};
static_assert(std::has_unique_object_representations_v<ShownCell>, "rows of cells are compared as bytes");

class TerminalWriter {
public:
    explicit TerminalWriter(ColourDepth depth) : m_colours(depth) {}
    // For a terminal of this size: when it differs from the last, appends
    // to out the bytes that blank the terminal (black, as the writer then
    // takes it to show) and returns true.
    bool Resize(int columns, int rows, std::string& out);
    // Appends to out the bytes that make the terminal show cells (Columns()
    // x Rows(), row-major), looking only at the rows flagged in rowsToCompare
    // (one a row); the terminal's colours are left as the last cell set them.
    void Show(std::span<const ShownCell> cells, std::span<const uint8_t> rowsToCompare, std::string& out);
    // The terminal may show anything now: the next Resize blanks it.
    void Forget() { m_columns = m_rows = 0; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

private:
    TerminalColours m_colours;
    int m_columns = 0, m_rows = 0;
    std::vector<ShownCell> m_shown;
};
