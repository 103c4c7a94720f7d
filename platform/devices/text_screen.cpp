// The console of the virtual PC. In the graphics modes each character is
// also drawn opaquely into the VGA planes or CGA memory with the font.
#include "platform/devices/text_screen.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/devices/cga.h"
#include "platform/devices/font.h"
#include "platform/devices/glyph_notes.h"
#include "platform/devices/vga.h"

namespace {

// Keeps a grid of character cells with a cursor, and in the graphics modes also paints each
// printed character into display memory. Print feeds PutCharacter, which goes through SetCell to
// DrawCell and then NoteCell. A character in the last column only sets m_pendingWrap; the move to
// the next row, and any scroll, waits for the next character, Tab or NewLine. Cell changes raise
// m_version, so a caller can tell when to look again. ShortestDigits stands apart and formats
// numbers for PrintNumber.
constexpr int VgaCellHeight = 16, CgaCellHeight = 8, CellWidth = 8;

}  // namespace

TextScreen::TextScreen(Vga& vga, Cga& cga) : m_vga(vga), m_cga(cga) { ResetForMode(ScreenMode::Text25); }

// The colours survive a mode change and fill the new grid. Display memory is not touched here;
// only the cells, the cursor and the pending wrap start afresh.
void TextScreen::ResetForMode(ScreenMode mode) {
    m_mode = mode;
    switch (mode) {
    case ScreenMode::Text25: m_rows = 25, m_columns = 80; break;
    case ScreenMode::Text43: m_rows = 43, m_columns = 80; break;
    case ScreenMode::Vga: m_rows = 30, m_columns = 80; break;
    case ScreenMode::Cga: m_rows = 25, m_columns = 40; break;
    }
    m_cells.assign(static_cast<size_t>(m_rows * m_columns), TextCell{' ', static_cast<uint8_t>(m_foreground), static_cast<uint8_t>(m_background)});
    m_row = m_column = 1;
    m_pendingWrap = false;
    ++m_version;
}

// Values out of range wrap around: foreground 17 becomes 1 and background 9 becomes 1. Cells
// already written keep their colours.
void TextScreen::SetColour(int foreground, int background) {
    m_foreground = foreground & 15;
    m_background = background & 7;
}

void TextScreen::Clear() {
    std::fill(m_cells.begin(), m_cells.end(), TextCell{' ', static_cast<uint8_t>(m_foreground), static_cast<uint8_t>(m_background)});
    m_row = m_column = 1;
    m_pendingWrap = false;
    ++m_version;
}

// Debug builds stop on a position outside the grid; with asserts off it is clamped, which keeps
// SetCell's index in range. Dropping the pending wrap makes the next character land here and not a
// row further down.
void TextScreen::Locate(int row, int column) {
    assert(row >= 1 && row <= m_rows && column >= 1 && column <= m_columns);
    m_row = std::clamp(row, 1, m_rows);
    m_column = std::clamp(column, 1, m_columns);
    m_pendingWrap = false;
}

void TextScreen::LocateRow(int row) { Locate(row, 1); }

void TextScreen::Tab(int column) {
    column = std::clamp(column, 1, m_columns);
    // After a filled row m_column still holds the last column, so the wrap must be carried out
    // before the columns are compared. From column 30, Tab(10) starts a new row and prints nine
    // blanks.
    if (m_pendingWrap) MoveToNextRow();
    if (m_column > column) NewLine();
    while (m_column < column) PutCharacter(' ');
}

void PrintAt(TextScreen& text, int row, int column, std::string_view line) {
    text.Locate(row, column);
    text.Print(line);
}

void TextScreen::Print(std::string_view text) {
    for (char c : text) PutCharacter(static_cast<uint8_t>(c));
}

void TextScreen::NewLine() { MoveToNextRow(); }

void TextScreen::PrintNumber(float value) {
    const std::string digits = ShortestDigits(value);
    Print(digits.front() == '-' ? digits : " " + digits);
    Print(" ");
}

void TextScreen::Backspace() {
    // With a wrap pending the cursor still stands on the character just printed, so dropping the
    // flag is enough to blank that one.
    if (m_pendingWrap) {
        m_pendingWrap = false;
    } else if (m_column > 1) {
        --m_column;
    } else if (m_row > 1) {
        --m_row;
        m_column = m_columns;
    } else {
        return;
    }
    SetCell(m_row, m_column, TextCell{' ', static_cast<uint8_t>(m_foreground), static_cast<uint8_t>(m_background)});
}

const TextCell& TextScreen::Cell(int row, int column) const {
    assert(row >= 1 && row <= m_rows && column >= 1 && column <= m_columns);
    row = std::clamp(row, 1, m_rows);
    column = std::clamp(column, 1, m_columns);
    return m_cells[static_cast<size_t>((row - 1) * m_columns + column - 1)];
}

std::string TextScreen::RowText(int row) const {
    std::string text;
    for (int column = 1; column <= m_columns; ++column) text += static_cast<char>(Cell(row, column).character);
    return text;
}

void TextScreen::PutCharacter(uint8_t c) {
    if (m_pendingWrap) MoveToNextRow();
    SetCell(m_row, m_column, TextCell{c, static_cast<uint8_t>(m_foreground), static_cast<uint8_t>(m_background)});
    // Wrapping late lets a text fill the bottom row to its last column without scrolling the top
    // row away.
    if (m_column == m_columns) m_pendingWrap = true;
    else ++m_column;
}

void TextScreen::SetCell(int row, int column, TextCell cell) {
    // There is no range check here: callers pass m_row and m_column, which stay inside the grid.
    TextCell& target = m_cells[static_cast<size_t>((row - 1) * m_columns + column - 1)];
    // Graphics cells are drawn even when the character is the same: the
    // pixels under them may have been drawn over since.
    if (!IsTextMode(m_mode)) DrawCell(row, column, cell);
    else if (target == cell) return;
    target = cell;
    ++m_version;
}

// Cells start on a byte of display memory in both modes, so each glyph row is
// written whole: VGA one byte a plane, CGA two bytes of four pixels.
void TextScreen::DrawCell(int row, int column, const TextCell& cell) {
    const int x0 = (column - 1) * CellWidth;
    if (m_mode == ScreenMode::Vga) {
        const auto glyph = Glyph8x16(cell.character);
        // Row 2, column 3 starts at pixel 16, 16, so its first glyph row goes to byte 16 *
        // RowBytes + 2.
        const int y0 = (row - 1) * VgaCellHeight;
        for (int y = 0; y < VgaCellHeight; ++y)
            m_vga.WritePattern((y0 + y) * Vga::RowBytes + x0 / 8, glyph[y], cell.foreground, cell.background);
    } else {
        const auto glyph = Glyph8x8(cell.character);
        const int y0 = (row - 1) * CgaCellHeight;
        for (int y = 0; y < CgaCellHeight; ++y) m_cga.WritePattern(x0, y0 + y, glyph[y], cell.foreground, cell.background);
    }
    NoteCell(row, column, cell);
}

// The character as a glyph note, with the pixels just drawn (blanks are not noted).
void TextScreen::NoteCell(int row, int column, const TextCell& cell) {
    if (m_glyphNotes == nullptr || cell.character == ' ' || cell.character == 0 || cell.character == 255) return;
    const bool vga = m_mode == ScreenMode::Vga;
    const int height = vga ? VgaCellHeight : CgaCellHeight;
    // Colours are cut to what the mode can show, so the note matches the pixels: colour 14 stays
    // 14 in VGA and becomes 2 in CGA.
    const uint8_t mask = vga ? 15 : 3;
    const NotedGlyph note{cell.character, (column - 1) * CellWidth, (row - 1) * height, CellWidth, height,
                          static_cast<uint8_t>(cell.foreground & mask), CellWidth};
    const std::span<const uint8_t> glyph = vga ? std::span<const uint8_t>(Glyph8x16(cell.character)) : Glyph8x8(cell.character);
    const auto foreground = static_cast<uint8_t>(cell.foreground & mask), background = static_cast<uint8_t>(cell.background & mask);
    // Sized for the taller VGA cell, 128 pixels. A CGA cell fills just the first 64, and the span
    // passed to Note ends there.
    std::array<uint8_t, CellWidth * VgaCellHeight> pixels;
    uint8_t* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t bits = glyph[static_cast<size_t>(y)];
        for (int x = 0; x < CellWidth; ++x) *pixel++ = (bits & (0x80 >> x)) ? foreground : background;
    }
    m_glyphNotes->Note(note, std::span(pixels.data(), static_cast<size_t>(CellWidth) * height));
}

// On the bottom row m_row stays put and the contents move up instead.
void TextScreen::MoveToNextRow() {
    m_pendingWrap = false;
    m_column = 1;
    if (m_row < m_rows) ++m_row;
    else Scroll();
}

void TextScreen::Scroll() {
    // Row 1 is lost. The destination lies before the source, so moving forwards overwrites no cell
    // that is still to be read.
    std::move(m_cells.begin() + m_columns, m_cells.end(), m_cells.begin());
    std::fill(m_cells.end() - m_columns, m_cells.end(), TextCell{' ', static_cast<uint8_t>(m_foreground), static_cast<uint8_t>(m_background)});
    if (!IsTextMode(m_mode)) ScrollGraphics();
    ++m_version;
}

// Moves the picture up by one cell row and blanks the bottom cell row in the
// background colour.
void TextScreen::ScrollGraphics() {
    const bool vga = m_mode == ScreenMode::Vga;
    const int width = vga ? Vga::Width : Cga::Width;
    const int height = vga ? Vga::Height : Cga::Height;
    const int shift = vga ? VgaCellHeight : CgaCellHeight;
    const uint8_t blank = static_cast<uint8_t>(vga ? m_background : (m_background & 3));
    // Must run from top to bottom: each row is read from shift rows below, before that row is
    // itself overwritten. In 480 rows with a shift of 16, rows 0 to 463 are copied and 464 to 479
    // blanked.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t colour = y + shift < height ? (vga ? m_vga.Pixel(x, y + shift) : m_cga.Pixel(x, y + shift)) : blank;
            if (vga) m_vga.SetPixel(x, y, colour);
            else m_cga.SetPixel(x, y, colour);
        }
}

std::string ShortestDigits(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    // Zero has to leave here, since trimming its trailing zeros below would leave no digits at
    // all. Negative zero also gives "0".
    if (value == 0) return "0";
    // Seven significant digits, correctly rounded from the single's exact value.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
    const std::string text(buffer);
    // Drops the point: 41.5 is printed as 4.150000e+01, giving 4150000, then 415 once trimmed,
    // with exponent 1.
    std::string digits = text.substr(0, 1) + text.substr(2, 6);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
    const int count = static_cast<int>(digits.size());
    const std::string sign = value < 0 ? "-" : "";
    // Fixed notation while it needs at most seven digits on either side of
    // the point (1000000, .0001234); otherwise the exponent form (1E+07).
    if (exponent >= 0 && exponent <= 6) {
        // Whole numbers get back the zeros trimmed above: 1200 is digits 12 with exponent 3, so
        // two zeros are added.
        if (count <= exponent + 1) return sign + digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
        return sign + digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    }
    // Counts the zeros after the point plus the digits: .0001234 needs 3 + 4 = 7 and stays fixed,
    // while 0.00012345 needs 8 and becomes 1.2345E-04.
    if (exponent < 0 && -exponent - 1 + count <= 7)
        return sign + "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // A single digit takes no point, so 1E+08 but 1.5E+10.
    const std::string mantissa = count == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return sign + mantissa + exponentText;
}
