// The drawing services, on whichever graphics mode is active (VGA or CGA):
// pixels, the pen, styled lines, boxes, circles, flood fill, rectangle copy
// and put-back. Real coordinates are rounded to the nearest pixel (halves to
// even, as the PC converts reals to integers); drawing off the screen is
// clipped. Colour 0 is the background colour.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/devices/glyph_notes.h"
#include "platform/devices/overlay_marks.h"
#include "platform/devices/pixel_rect.h"
#include "platform/devices/screen_mode.h"

class Vga;
class Cga;

// A rectangle copied from the screen: colour numbers, row-major.
struct ImageBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    // Capacity in 16-bit words that the program reserved for this buffer;
    // a copy that would not fit throws (0 = unbounded).
    int capacityWords = 0;
    // The noted glyphs that the copy holds, at positions within it.
    std::vector<NotedGlyph> glyphs;
    // The overlay marks that hold on its pixels, one a pixel (0: none); empty when it holds none.
    std::vector<uint32_t> overlays;
    // A CGA copy of a rectangle on the screen: its rows as the adapter packs
    // them (2 bits a pixel from the top bit, each row rounded up to whole
    // bytes, the bits past the width 0), which the put-back uses instead of
    // the pixels. Whoever changes pixels by hand clears it.
    std::vector<uint8_t> packedRows;
};

// A piece of a band of screen rows that a band turn puts elsewhere: the
// pixels of source go to the same rows from column x on.
struct BandPiece {
    PixelRect source;
    int x = 0;
};

enum class PutMode {
    Or,
    Xor,
    Overwrite
};

class Graphics final : public ScreenPixels {
public:
    Graphics(Vga& vga, Cga& cga) : m_vga(vga), m_cga(cga) {}
    void SetTarget(ScreenMode mode) {  // called by the machine
        m_mode = mode;
        m_glyphNotes.Clear();
        m_overlays.Reset(Width(), Height());
    }
    ScreenMode Target() const { return m_mode; }
    int Width() const override;
    int Height() const override;

    void Clear();  // every pixel 0
    void SetPixel(double x, double y, int colour);
    int Pixel(double x, double y) const;  // 0 off the screen
    // The colours of a rectangle, row-major (0 off the screen).
    std::vector<uint8_t> PixelsOf(int x, int y, int width, int height) const;
    void ReadPixels(int x, int y, int width, int height, uint8_t* out) const override;  // the same into width x height bytes
    // The pen: the end of every line and every set pixel become the last point.
    double PenX() const { return m_penX; }
    double PenY() const { return m_penY; }
    void MovePen(double x, double y) {
        m_penX = x;
        m_penY = y;
    }

    // Style: 16-bit mask laid along the line from its most significant bit, repeating.
    void Line(double x1, double y1, double x2, double y2, int colour, uint16_t style = 0xFFFF);
    void LineFromPen(double x2, double y2, int colour, uint16_t style = 0xFFFF);
    void Box(double x1, double y1, double x2, double y2, int colour);
    void FilledBox(double x1, double y1, double x2, double y2, int colour);
    void Circle(double cx, double cy, double radius, int colour);
    // Four-connected fill over every pixel not of the border colour; nothing
    // when the seed already has the border colour.
    void FloodFill(double x, double y, int fillColour, int borderColour);

    // Words a packed copy of a width x height rectangle takes in the active
    // mode, as the PC lays it out: a 4-byte header, then each row of each
    // plane rounded up to whole bytes (VGA 1 bit per plane and pixel in four
    // planes, CGA 2 bits in one). A 576 x 207 VGA rectangle takes 29,810.
    int RectWords(int width, int height) const;
    // Copies the rectangle between two corners (inclusive, any order) into
    // buffer; pixels off the screen read as 0. Throws ProgramError when a
    // corner lies outside -32768 to 32767 or the packed copy would not fit
    // the buffer's capacity.
    void GetRect(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const;
    // Puts buffer back with its top left corner at (x, y); throws
    // ProgramError when x or y lies outside -32768 to 32767.
    void PutRect(const ImageBuffer& buffer, int x, int y, PutMode mode);

    // VGA: the rows top..top + rows - 1 of the screen, as they are now, laid
    // in pieces over a new picture by OR. A plane at a time, the band's rows are
    // kept in scratch, the whole plane cleared, drawPlane(plane) draws that
    // plane anew, and the pieces of the kept rows go back at their columns.
    // The glyph notes on the pieces go with them.
    void OrBandPiecesOverNewPlanes(int top, int rows, std::span<const BandPiece> pieces, std::vector<uint8_t>& scratch,
                                   const std::function<void(int plane)>& drawPlane);

    // VGA: every pixel whose bit is set in mask (one plane's layout) takes
    // colour, as one overlay drawing (lines drawn once, painted at each redraw).
    void PaintOverlayMask(std::span<const uint8_t> mask, int colour);

    // The adapters drawn on, for what reads or writes their memory whole
    // (memory-image files, platform/dos/memory_image.h).
    Vga& VgaCard() { return m_vga; }
    const Vga& VgaCard() const { return m_vga; }
    Cga& CgaCard() { return m_cga; }
    const Cga& CgaCard() const { return m_cga; }

    // Glyphs of a program's own font drawn on this screen (see glyph_notes.h).
    GlyphNotes& Glyphs() { return m_glyphNotes; }
    const GlyphNotes& Glyphs() const { return m_glyphNotes; }
    // What points, lines, box outlines and circles drew (see overlay_marks.h).
    OverlayMarks& Overlays() { return m_overlays; }

private:
    // While one lives, what Plot draws in a colour other than the background
    // is marked as one overlay drawing (nested primitives make one drawing).
    struct OverlayDrawing {
        explicit OverlayDrawing(Graphics& graphics) : graphics(graphics), outer(graphics.m_drawing) {
            if (outer == 0) graphics.m_drawing = graphics.m_overlays.NextDrawing();
        }
        ~OverlayDrawing() { graphics.m_drawing = outer; }
        OverlayDrawing(const OverlayDrawing&) = delete;
        OverlayDrawing& operator=(const OverlayDrawing&) = delete;
        Graphics& graphics;
        uint32_t outer;
    };
    // The marks that hold on a rectangle copy's pixels (graphics_overlays.cpp) ...
    void CopyOverlays(int left, int top, ImageBuffer& buffer) const;
    // ... and those of a put-back, made before its pixels go on the screen ...
    void PutOverlays(const ImageBuffer& buffer, int x, int y, PutMode mode);
    // ... and of the band turn's pieces, as they held before the turn.
    struct PieceMarks {
        std::vector<uint32_t> drawings;  // the source rectangle's, row-major
    };
    void KeepPieceMarks(std::span<const BandPiece> pieces, std::vector<PieceMarks>& kept) const;
    void RestorePieceMarks(int top, int end, std::span<const BandPiece> pieces, const std::vector<PieceMarks>& kept);
    int ColourMask() const;
    // The pixels of a rectangle copy and its put-back, without the glyph notes.
    void CopyRectPixels(int left, int top, ImageBuffer& buffer) const;
    void PutRectPixels(const ImageBuffer& buffer, int x, int y, PutMode mode);
    // The flood fill from a seed on the screen that is not of the border colour.
    void FillRegion(int seedX, int seedY, int fillColour, uint8_t border);
    void Plot(int x, int y, int colour);
    // Plot for the pixels of a span of row y, a byte at a time where the mode allows.
    void PlotRow(int y, RowSpan span, int colour);
    int Read(int x, int y) const;

    Vga& m_vga;
    Cga& m_cga;
    ScreenMode m_mode = ScreenMode::Text25;
    double m_penX = 0, m_penY = 0;
    GlyphNotes m_glyphNotes;
    OverlayMarks m_overlays;
    uint32_t m_drawing = 0;  // the overlay drawing under way; 0: a block write
};
