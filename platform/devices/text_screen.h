// The console: cursor, colours, print, tab and plain number print, in every
// screen mode. In the text modes it writes character cells; in the graphics
// modes it draws each character opaquely into its 8 x 16 (VGA) or 8 x 8 (CGA)
// cell and remembers the character for the `text` dump.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/screen_mode.h"

class Vga;
class Cga;
class GlyphNotes;

struct TextCell {
    uint8_t character = ' ';  // code page 437
    uint8_t foreground = 7;   // 0-15
    uint8_t background = 0;   // 0-7
    bool operator==(const TextCell&) const = default;
};

class TextScreen {
public:
    TextScreen(Vga& vga, Cga& cga);

    // Characters drawn into a graphics mode are noted there from now on (see glyph_notes.h).
    void NoteGlyphsIn(GlyphNotes& notes) { m_glyphNotes = &notes; }

    // Called by the machine when the mode changes: sets the grid size
    // (80x25, 80x43, 80x30, 40x25), clears it, cursor to 1,1.
    void ResetForMode(ScreenMode mode);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    void SetColour(int foreground, int background);
    int Foreground() const { return m_foreground; }
    int Background() const { return m_background; }

    // Clears the grid in the current colour (graphics modes: clearing is the
    // graphics service's job; this only forgets the characters) and puts the cursor at 1,1.
    void Clear();
    // Rows and columns count from 1.
    void Locate(int row, int column);
    void LocateRow(int row);  // column 1
    // Where the next character goes (after a filled row: column 1 below it).
    int CursorRow() const { return m_pendingWrap ? (m_row < m_rows ? m_row + 1 : m_rows) : m_row; }
    int CursorColumn() const { return m_pendingWrap ? 1 : m_column; }
    // To the column; to that column of the next row when already past it.
    void Tab(int column);
    // Prints and stays on the line; a text reaching the last column wraps to
    // the next row, scrolling at the bottom.
    void Print(std::string_view text);
    // Ends the line (cursor to column 1 of the next row). A row filled to its
    // last column has already moved on and does not add a blank row.
    void NewLine();
    void PrintLine(std::string_view text) {
        Print(text);
        NewLine();
    }
    // Plain number print of a single: a blank or "-", the shortest digits, one blank.
    void PrintNumber(float value);
    // Line-entry echo: blanks the character before the cursor and moves the
    // cursor onto it (back across a row start); nothing at row 1, column 1.
    void Backspace();

    const TextCell& Cell(int row, int column) const;             // 1-based
    std::span<const TextCell> Cells() const { return m_cells; }  // row after row
    // The characters of one row, full width.
    std::string RowText(int row) const;
    // Increments whenever anything visible changes.
    uint64_t Version() const { return m_version; }

private:
    void PutCharacter(uint8_t c);
    void SetCell(int row, int column, TextCell cell);
    void DrawCell(int row, int column, const TextCell& cell);
    void NoteCell(int row, int column, const TextCell& cell);
    void MoveToNextRow();
    void Scroll();
    void ScrollGraphics();

    Vga& m_vga;
    Cga& m_cga;
    GlyphNotes* m_glyphNotes = nullptr;
    ScreenMode m_mode = ScreenMode::Text25;
    int m_rows = 25, m_columns = 80;
    int m_row = 1, m_column = 1;
    int m_foreground = 7, m_background = 0;
    bool m_pendingWrap = false;
    std::vector<TextCell> m_cells;
    uint64_t m_version = 0;
};

// Prints text starting at row, column (from 1) and stays after it.
void PrintAt(TextScreen& text, int row, int column, std::string_view line);

// The shortest text of a single for plain number print ("-5", "41.5", "1E+08"),
// without the sign blank and trailing blank; see TextScreen::PrintNumber.
std::string ShortestDigits(float value);
