// The overlay marks that travel with pixels (in a rectangle copy and its
// put-back, and in the band turn's pieces), and a painted mask of lines.
#include <algorithm>
#include <cassert>

#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

void Graphics::PaintOverlayMask(std::span<const uint8_t> mask, int colour) {
    assert(m_mode == ScreenMode::Vga);
    m_vga.PaintMask(mask, static_cast<uint8_t>(colour & 15));
    const uint32_t drawing = m_overlays.NextDrawing();
    const size_t count = std::min(mask.size(), static_cast<size_t>(Vga::PlaneBytes));
    for (size_t i = 0; i < count; ++i)
        for (int bit = 0; bit < 8 && mask[i] != 0; ++bit)
            if (mask[i] & (0x80 >> bit)) {
                const int x = static_cast<int>(i % Vga::RowBytes) * 8 + bit, y = static_cast<int>(i / Vga::RowBytes);
                if ((colour & 15) != 0) m_overlays.Mark(x, y, drawing, static_cast<uint8_t>(colour & 15));
                else m_overlays.Unmark(y, {x, 1});
            }
}

void Graphics::CopyOverlays(int left, int top, ImageBuffer& buffer) const {
    buffer.overlays.clear();
    const int width = buffer.width, height = buffer.height;
    for (int y = std::max(0, -top); y < height && top + y < m_overlays.Height(); ++y)
        for (int x = std::max(0, -left); x < width && left + x < m_overlays.Width(); ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const uint32_t drawing = m_overlays.Holding(left + x, top + y, buffer.pixels[i]);
            if (drawing == 0) continue;
            if (buffer.overlays.empty()) buffer.overlays.assign(buffer.pixels.size(), 0);
            buffer.overlays[i] = drawing;
        }
}

// Where the put-back changes a pixel (every pixel of an overwrite; where the
// copy's pixel is not 0 for OR and XOR), the pixel keeps the copy's mark, as
// one new drawing, or none. An XOR of a marked pixel over one whose mark
// holds takes both out, as XOR drawing undraws.
void Graphics::PutOverlays(const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const uint32_t drawing = buffer.overlays.empty() ? 0 : m_overlays.NextDrawing();
    const int mask = ColourMask();
    for (int row = std::max(0, -y); row < buffer.height && y + row < m_overlays.Height(); ++row)
        for (int column = std::max(0, -x); column < buffer.width && x + column < m_overlays.Width(); ++column) {
            const size_t i = static_cast<size_t>(row) * buffer.width + column;
            const auto pixel = static_cast<uint8_t>(buffer.pixels[i] & mask);
            if (mode != PutMode::Overwrite && pixel == 0) continue;
            const int sx = x + column, sy = y + row;
            if (buffer.overlays.empty() || buffer.overlays[i] == 0) {
                m_overlays.Unmark(sy, {sx, 1});
                continue;
            }
            const auto old = static_cast<uint8_t>(Read(sx, sy));
            if (mode == PutMode::Xor && m_overlays.Holding(sx, sy, old) != 0) {
                m_overlays.Unmark(sy, {sx, 1});
                continue;
            }
            const auto now = static_cast<uint8_t>(mode == PutMode::Overwrite ? pixel : mode == PutMode::Or ? old | pixel
                                                                                                           : old ^ pixel);
            m_overlays.Mark(sx, sy, drawing, now);
        }
}

void Graphics::KeepPieceMarks(std::span<const BandPiece> pieces, std::vector<PieceMarks>& kept) const {
    kept.assign(pieces.size(), {});
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PixelRect& source = pieces[i].source;
        const int width = std::max(0, source.width);
        std::vector<uint32_t>& drawings = kept[i].drawings;
        drawings.assign(static_cast<size_t>(width) * std::max(0, source.height), 0);
        for (int y = source.y; y < source.Bottom(); ++y)
            for (int x = 0; x < width; ++x)
                if (const int sx = source.x + x; sx >= 0 && sx < m_overlays.Width() && m_overlays.Marked(sx, y))
                    drawings[static_cast<size_t>(y - source.y) * width + x] = m_overlays.Holding(sx, y, static_cast<uint8_t>(Read(sx, y)));
    }
}

// The band is a new picture but for the pieces: their marks, as drawn, on
// their pixels as the turn left them.
void Graphics::RestorePieceMarks(int top, int end, std::span<const BandPiece> pieces, const std::vector<PieceMarks>& kept) {
    m_overlays.UnmarkRows(top, end);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PixelRect& source = pieces[i].source;
        const int width = std::max(0, source.width);
        for (int y = source.y; y < source.Bottom(); ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t drawing = kept[i].drawings[static_cast<size_t>(y - source.y) * width + x];
                if (const int dx = pieces[i].x + x; drawing != 0 && dx >= 0 && dx < m_overlays.Width())
                    m_overlays.Mark(dx, y, drawing, static_cast<uint8_t>(Read(dx, y)));
            }
    }
}
