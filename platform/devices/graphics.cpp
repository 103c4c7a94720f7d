// The drawing services on the active graphics mode: pixels and the pen,
// styled Bresenham lines, boxes, midpoint circles and the seed of the
// four-connected flood fill. Every pixel goes through Plot, which clips to
// the screen (the rows of boxes through PlotRow, a byte at a time on the VGA;
// the fill, which paints whole runs, through the rectangle put-back). What
// the thin primitives draw is marked as an overlay, and blocks take the marks.
#include "platform/devices/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/devices/cga.h"
#include "platform/devices/frame_render.h"
#include "platform/devices/vga.h"

namespace {

// A real coordinate as a pixel number: nearest, halves to even. Values beyond
// the 16-bit range, and NaN, land far off every screen, where they clip.
int ToPixel(double v) {
    if (std::isnan(v)) return -32768;
    return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

}  // namespace

int Graphics::Width() const {
    switch (m_mode) {
    case ScreenMode::Vga: return Vga::Width;
    case ScreenMode::Cga: return Cga::Width;
    default: return 0;
    }
}

int Graphics::Height() const {
    switch (m_mode) {
    case ScreenMode::Vga: return Vga::Height;
    case ScreenMode::Cga: return Cga::Height;
    default: return 0;
    }
}

int Graphics::ColourMask() const { return m_mode == ScreenMode::Cga ? 3 : 15; }

void Graphics::Plot(int x, int y, int colour) {
    if (m_mode == ScreenMode::Vga) m_vga.SetPixel(x, y, static_cast<uint8_t>(colour & 15));
    else if (m_mode == ScreenMode::Cga) m_cga.SetPixel(x, y, static_cast<uint8_t>(colour & 3));
    if (x < 0 || x >= m_overlays.Width() || y < 0 || y >= m_overlays.Height()) return;
    const auto shown = static_cast<uint8_t>(colour & ColourMask());
    if (m_drawing != 0 && shown != 0) m_overlays.Mark(x, y, m_drawing, shown);
    else m_overlays.Unmark(y, {x, 1});
}

void Graphics::PlotRow(int y, RowSpan span, int colour) {
    if (m_mode != ScreenMode::Vga || (m_drawing != 0 && (colour & 15) != 0)) {
        for (int x = span.x; x < span.Right(); ++x) Plot(x, y, colour);
        return;
    }
    m_vga.FillSpan(y, span, static_cast<uint8_t>(colour & 15));
    m_overlays.Unmark(y, span);
}

int Graphics::Read(int x, int y) const {
    if (m_mode == ScreenMode::Vga) return m_vga.Pixel(x, y);
    if (m_mode == ScreenMode::Cga) return m_cga.Pixel(x, y);
    return 0;
}

void Graphics::Clear() {
    if (m_mode == ScreenMode::Vga) m_vga.Clear();
    else if (m_mode == ScreenMode::Cga) m_cga.Clear();
    m_overlays.UnmarkRows(0, Height());
}

void Graphics::SetPixel(double x, double y, int colour) {
    const OverlayDrawing drawing(*this);
    Plot(ToPixel(x), ToPixel(y), colour);
    MovePen(x, y);
}

int Graphics::Pixel(double x, double y) const { return Read(ToPixel(x), ToPixel(y)); }

std::vector<uint8_t> Graphics::PixelsOf(int x, int y, int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(0, width)) * std::max(0, height));
    if (!pixels.empty()) ReadPixels(x, y, width, height, pixels.data());
    return pixels;
}

// Rows wholly on the screen are read a byte of display memory at a time
// (eight VGA pixels from the planes, four CGA pixels).
void Graphics::ReadPixels(int x, int y, int width, int height, uint8_t* out) const {
    std::array<uint8_t, Vga::Width> line;
    const bool wholeRows = width > 0 && x >= 0 && x + width <= Width();
    for (int row = y; row < y + height; ++row, out += width) {
        if (wholeRows && row >= 0 && row < Height()) {
            if (m_mode == ScreenMode::Vga) RenderVgaRow(m_vga, row, SpanTo(x >> 3, ((x + width - 1) >> 3) + 1), line.data());
            else RenderCgaRow(m_cga, row, SpanTo(x >> 2, ((x + width - 1) >> 2) + 1), line.data());
            std::memcpy(out, line.data() + x, static_cast<size_t>(width));
            continue;
        }
        for (int column = 0; column < width; ++column) out[column] = static_cast<uint8_t>(Read(x + column, row));
    }
}

// Bresenham's line, every step one pixel; style bit 15 - (step mod 16) says
// whether the pixel of that step is drawn. Steps off the screen still count,
// so the pattern stays where it is when a line is clipped.
void Graphics::Line(double x1, double y1, double x2, double y2, int colour, uint16_t style) {
    const OverlayDrawing drawing(*this);
    int x = ToPixel(x1), y = ToPixel(y1);
    const int xEnd = ToPixel(x2), yEnd = ToPixel(y2);
    const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
    const int sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (style & (0x8000 >> (step % 16))) Plot(x, y, colour);
        if (x == xEnd && y == yEnd) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    MovePen(x2, y2);
}

void Graphics::LineFromPen(double x2, double y2, int colour, uint16_t style) {
    Line(m_penX, m_penY, x2, y2, colour, style);
}

void Graphics::Box(double x1, double y1, double x2, double y2, int colour) {
    const OverlayDrawing drawing(*this);
    const int left = std::min(ToPixel(x1), ToPixel(x2)), right = std::max(ToPixel(x1), ToPixel(x2));
    const int top = std::min(ToPixel(y1), ToPixel(y2)), bottom = std::max(ToPixel(y1), ToPixel(y2));
    const RowSpan shown = SpanTo(std::max(left, 0), std::min(right, Width() - 1) + 1);
    PlotRow(top, shown, colour);
    PlotRow(bottom, shown, colour);
    for (int y = std::max(top, 0); y <= std::min(bottom, Height() - 1); ++y) {
        Plot(left, y, colour);
        Plot(right, y, colour);
    }
    MovePen(x2, y2);
}

void Graphics::FilledBox(double x1, double y1, double x2, double y2, int colour) {
    const int left = std::max(std::min(ToPixel(x1), ToPixel(x2)), 0);
    const int right = std::min(std::max(ToPixel(x1), ToPixel(x2)), Width() - 1);
    const int top = std::max(std::min(ToPixel(y1), ToPixel(y2)), 0);
    const int bottom = std::min(std::max(ToPixel(y1), ToPixel(y2)), Height() - 1);
    for (int y = top; y <= bottom; ++y) PlotRow(y, SpanTo(left, right + 1), colour);
    MovePen(x2, y2);
}

// Midpoint circle: one octant computed, the other seven by symmetry. Pixels
// are square in both modes' drawing here, so the outline is round in pixels.
void Graphics::Circle(double cx, double cy, double radius, int colour) {
    MovePen(cx, cy);
    if (!(radius >= 0)) return;
    const OverlayDrawing drawing(*this);
    const int x0 = ToPixel(cx), y0 = ToPixel(cy);
    const int r = ToPixel(radius);
    int x = r, y = 0, decision = 1 - r;
    while (y <= x) {
        const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : points) Plot(x0 + p[0], y0 + p[1], colour);
        ++y;
        if (decision < 0) {
            decision += 2 * y + 1;
        } else {
            --x;
            decision += 2 * (y - x) + 1;
        }
    }
}

// The region itself is filled by FillRegion (flood_fill.cpp).
void Graphics::FloodFill(double x, double y, int fillColour, int borderColour) {
    MovePen(x, y);
    const int seedX = ToPixel(x), seedY = ToPixel(y);
    const auto border = static_cast<uint8_t>(borderColour & ColourMask());
    if (seedX < 0 || seedX >= Width() || seedY < 0 || seedY >= Height() || Read(seedX, seedY) == border) return;
    FillRegion(seedX, seedY, fillColour, border);
}
