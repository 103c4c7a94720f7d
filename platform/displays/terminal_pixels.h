// Graphics screens as their own pixels in a terminal that shows images
// (sixel or the kitty graphics protocol): the picture scaled at 4:3 to the
// cells it is given, sent one cell row at a time, and after the first
// picture only the rows (and, as sixel, the columns) whose pixels changed.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/devices/frame.h"
#include "platform/devices/pixel_rect.h"
#include "platform/displays/terminal_graphics_probe.h"
#include "platform/displays/terminal_layout.h"

// Where the picture stands: its cells in the terminal, and its size in the
// terminal's pixels (its last cell column and row may be partly empty).
struct PixelPlace {
    PicturePlace cells;
    int width = 0, height = 0;
    bool operator==(const PixelPlace& other) const {
        return cells.left == other.cells.left && cells.columns == other.cells.columns && cells.rows == other.cells.rows &&
               width == other.width && height == other.height;
    }
};

// The largest 4:3 picture of whole cell rows in a terminal of columns x rows
// cells, centred from left to right, at the top; the last row stays free, as
// a terminal may scroll when an image reaches its bottom row.
PixelPlace PlacePixelPicture(int columns, int rows, CellPixels cell);

class TerminalPixels {
public:
    explicit TerminalPixels(TerminalGraphics graphics) : m_graphics(graphics) {}
    TerminalGraphics Graphics() const { return m_graphics; }
    // The terminal told what it shows and the widest sixel image it shows
    // whole (0: it did not say), before any picture was shown as images.
    void Use(TerminalGraphics graphics, int largestImageWidth) {
        m_graphics = graphics;
        m_largestImageWidth = largestImageWidth;
        m_whole = true;
    }
    // Records what changed in the frame the display was given.
    void TakeChanges(const Frame& frame);
    // The terminal shows none of the picture now: the next Show sends it whole.
    void Forget() { m_whole = true; }
    // Appends to out the bytes that show picture in a terminal of columns x
    // rows cells of cell's size (at least SixelBandRows tall): the cell rows
    // whose pixels changed.
    void Show(const TerminalPicture& picture, int columns, int rows, CellPixels cell, std::string& out);
    // Appends to out the bytes that take the images away, before text is shown.
    void Clear(std::string& out) const;
    const PicturePlace& Place() const { return m_place.cells; }

private:
    // Sends cell row `row` where its pixels changed.
    void ShowCellRow(const TerminalPicture& picture, int row, std::string& out);
    // The picture scaled, target pixels x0..x1-1 of rows y0..y1-1, into m_strip.
    void ScaleStrip(const TerminalPicture& picture, int x0, int x1, int y0, int y1);
    // m_strip as an image at the cursor, the one of cell row `row`.
    void SendStrip(const TerminalPicture& picture, int row, int width, int height, std::string& out);
    // The widest piece of a sixel strip, whole cells of cell's width.
    int SixelPieceWidth(CellPixels cell) const;

    TerminalGraphics m_graphics;
    int m_largestImageWidth = 0;
    bool m_whole = true;             // every row to send
    std::vector<RowSpan> m_changed;  // a span each picture row, since the last Show
    size_t m_paletteSize = 0;
    std::vector<uint32_t> m_colours;  // the palette shown, 0xRRGGBB
    PixelPlace m_place;
    CellPixels m_cell;
    int m_pictureWidth = 0, m_pictureHeight = 0;
    std::vector<int> m_sourceColumn;  // for each target column, the picture's
    std::vector<uint8_t> m_strip;     // the pixels of one strip, as indices
};
