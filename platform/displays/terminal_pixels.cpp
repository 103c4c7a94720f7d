// The picture as real pixels: placed and scaled at 4:3 (nearest pixel, so
// every pixel keeps a palette colour), sent in strips of one cell row.
#include "platform/displays/terminal_pixels.h"

#include <algorithm>
#include <cassert>

#include "platform/displays/kitty_image.h"
#include "platform/displays/sixel_image.h"

namespace {

// The picture's shape on every display.
constexpr int AspectWidth = 4, AspectHeight = 3;
// The widest sixel image a terminal that does not say shows whole (xterm's
// default largest graphic is 1000 x 1000, and it does not say).
constexpr int SixelWidthShownEverywhere = 1000;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

PixelPlace PlacePixelPicture(int columns, int rows, CellPixels cell) {
    assert(cell.Known());
    const int maxWidth = columns * cell.width;
    PixelPlace place;
    place.cells.rows = std::max(1, std::min(rows - 1, maxWidth * AspectHeight / (AspectWidth * cell.height)));
    place.height = place.cells.rows * cell.height;
    place.width = std::min(maxWidth, place.height * AspectWidth / AspectHeight);
    place.cells.columns = CeilDiv(place.width, cell.width);
    place.cells.left = (columns - place.cells.columns) / 2;
    return place;
}

void TerminalPixels::TakeChanges(const Frame& frame) {
    m_paletteSize = std::min<size_t>(frame.palette.size(), 256);
    const size_t rows = static_cast<size_t>(std::max(frame.height, 0));
    if (frame.changed.size() != rows || m_changed.size() != rows) {
        m_changed.assign(rows, {0, frame.width});
        return;
    }
    for (size_t row = 0; row < rows; ++row) m_changed[row] = Joined(m_changed[row], frame.changed[row]);
}

void TerminalPixels::Show(const TerminalPicture& picture, int columns, int rows, CellPixels cell, std::string& out) {
    const PixelPlace place = PlacePixelPicture(columns, rows, cell);
    const std::vector<uint32_t> colours(picture.colours.begin(), picture.colours.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(m_paletteSize, 1)));
    if (!(place == m_place) || cell != m_cell || picture.width != m_pictureWidth || picture.height != m_pictureHeight || colours != m_colours ||
        m_changed.size() != static_cast<size_t>(picture.height))
        m_whole = true;
    m_place = place;
    m_cell = cell;
    m_colours = colours;
    m_pictureWidth = picture.width;
    m_pictureHeight = picture.height;
    if (m_whole) m_changed.assign(static_cast<size_t>(picture.height), {0, picture.width});
    m_whole = false;
    if (picture.width <= 0 || picture.height <= 0 || place.width <= 0 || place.height <= 0) return;

    m_sourceColumn.resize(static_cast<size_t>(place.width));
    for (int x = 0; x < place.width; ++x) m_sourceColumn[static_cast<size_t>(x)] = x * picture.width / place.width;
    for (int row = 0; row < place.cells.rows; ++row) ShowCellRow(picture, row, out);
    std::fill(m_changed.begin(), m_changed.end(), RowSpan{});
}

void TerminalPixels::ShowCellRow(const TerminalPicture& picture, int row, std::string& out) {
    const PixelPlace& place = m_place;
    const int y0 = row * m_cell.height, y1 = y0 + m_cell.height;
    RowSpan span;
    for (int y = y0; y < y1; ++y) span = Joined(span, m_changed[static_cast<size_t>(y * picture.height / place.height)]);
    if (span.Empty()) return;
    // The first target columns whose source column is at span.x and at span.Right(), widened to whole cells.
    int x0 = CeilDiv(span.x * place.width, picture.width), x1 = CeilDiv(span.Right() * place.width, picture.width);
    // A kitty image stands for its whole row; a sixel one only covers what it draws.
    if (m_graphics == TerminalGraphics::Kitty) x0 = 0, x1 = place.width;
    x0 = x0 / m_cell.width * m_cell.width;
    x1 = std::min(CeilDiv(x1, m_cell.width) * m_cell.width, place.width);
    // Sixel strips wider than the terminal shows whole go in pieces.
    const int piece = m_graphics == TerminalGraphics::Kitty ? x1 - x0 : SixelPieceWidth(m_cell);
    for (int x = x0; x < x1; x += piece) {
        const int end = std::min(x + piece, x1);
        ScaleStrip(picture, x, end, y0, y1);
        out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(place.cells.left + x / m_cell.width + 1) + "H";
        SendStrip(picture, row, end - x, y1 - y0, out);
    }
}

void TerminalPixels::ScaleStrip(const TerminalPicture& picture, int x0, int x1, int y0, int y1) {
    m_strip.clear();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* source = picture.pixels.data() + static_cast<size_t>(y * picture.height / m_place.height) * picture.width;
        for (int x = x0; x < x1; ++x) m_strip.push_back(source[m_sourceColumn[static_cast<size_t>(x)]]);
    }
}

// Each byte value stands for its palette colour, taken modulo the palette's size.
void TerminalPixels::SendStrip(const TerminalPicture& picture, int row, int width, int height, std::string& out) {
    if (m_graphics == TerminalGraphics::Kitty) {
        std::vector<uint32_t> rgb(m_strip.size());
        for (size_t i = 0; i < m_strip.size(); ++i) rgb[i] = picture.colours[m_strip[i]];
        AppendKittyImage(rgb, width, height, row + 1, out);
    } else {
        AppendSixelImage(m_strip, width, height, m_colours, out);
    }
}

int TerminalPixels::SixelPieceWidth(CellPixels cell) const {
    const int widest = m_largestImageWidth > 0 ? m_largestImageWidth : SixelWidthShownEverywhere;
    return std::max(cell.width, widest / cell.width * cell.width);
}

void TerminalPixels::Clear(std::string& out) const {
    if (m_graphics == TerminalGraphics::Kitty) AppendKittyDeleteAll(out);
}
