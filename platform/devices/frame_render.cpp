// Rendering of text cells, VGA planes and CGA memory into colour indices.
#include "platform/devices/frame_render.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/devices/cga.h"
#include "platform/devices/font.h"
#include "platform/devices/text_screen.h"
#include "platform/devices/vga.h"

// Draws each screen mode into a row-major buffer of one colour index a pixel, with the dimensions
// given here. Text cells are drawn from font glyphs, and the graphics modes expand whole bytes of
// display memory through lookup tables. For the graphics modes, RenderedMemory keeps a copy of the
// bytes last drawn. The changed-row functions compare display memory with that copy, redraw only
// the bytes that differ, bring the copy up to date and report one pixel span a row. ChangedSpans
// makes the same report from two finished pixel buffers.
FrameSize FrameSizeOf(ScreenMode mode) {
    switch (mode) {
    case ScreenMode::Text25: return {640, 400};
    case ScreenMode::Text43: return {640, 344};
    case ScreenMode::Vga: return {Vga::Width, Vga::Height};
    case ScreenMode::Cga: return {Cga::Width, Cga::Height};
    }
    return {};
}

namespace {

// For each byte, eight bytes of 0 or 1: its bits from the most significant on.
std::array<uint64_t, 256> BitSpreadTable() {
    std::array<uint64_t, 256> table{};
    for (int value = 0; value < 256; ++value) {
        uint8_t bytes[8];
        for (int bit = 0; bit < 8; ++bit) bytes[bit] = (value >> (7 - bit)) & 1;
        // Copying the bytes into the word keeps the leftmost pixel first in memory on either byte
        // order, as long as the word is also written out with memcpy.
        std::memcpy(&table[value], bytes, 8);
    }
    return table;
}

// For each CGA byte, its four 2-bit pixels as four bytes, leftmost first.
std::array<uint32_t, 256> CgaSpreadTable() {
    std::array<uint32_t, 256> table{};
    for (int value = 0; value < 256; ++value) {
        uint8_t bytes[4];
        for (int pixel = 0; pixel < 4; ++pixel) bytes[pixel] = (value >> (6 - 2 * pixel)) & 3;
        std::memcpy(&table[value], bytes, 4);
    }
    return table;
}

template <size_t GlyphRows>
void DrawCell(uint8_t* topLeft, int stride, std::span<const uint8_t, GlyphRows> glyph, const TextCell& cell) {
    for (size_t y = 0; y < GlyphRows; ++y) {
        uint8_t* row = topLeft + y * stride;
        for (int x = 0; x < 8; ++x) row[x] = (glyph[y] >> (7 - x)) & 1 ? cell.foreground : cell.background;
    }
}

}  // namespace

int TextCellHeight(ScreenMode mode) { return mode == ScreenMode::Text43 ? 8 : 16; }

namespace {

uint8_t* CellTopLeft(ScreenMode mode, int row, int column, std::vector<uint8_t>& pixels) {
    // Rows and columns count from 1. In Text25, row 2, column 3 starts at 16 * 640 + 16 = 10256.
    const int width = FrameSizeOf(mode).width;
    return pixels.data() + static_cast<size_t>((row - 1) * TextCellHeight(mode)) * width + (column - 1) * 8;
}

}  // namespace

void RenderTextCell(const TextScreen& text, ScreenMode mode, int row, int column, std::vector<uint8_t>& pixels) {
    const TextCell& cell = text.Cell(row, column);
    uint8_t* topLeft = CellTopLeft(mode, row, column, pixels);
    const int width = FrameSizeOf(mode).width;
    if (TextCellHeight(mode) == 8)
        DrawCell<8>(topLeft, width, Glyph8x8(cell.character), cell);
    else
        DrawCell<16>(topLeft, width, Glyph8x16(cell.character), cell);
}

void RenderTextCells(const TextScreen& text, ScreenMode mode, std::vector<uint8_t>& pixels) {
    FrameSize size = FrameSizeOf(mode);
    pixels.assign(static_cast<size_t>(size.width) * size.height, 0);
    for (int row = 1; row <= text.Rows(); ++row)
        for (int column = 1; column <= text.Columns(); ++column) RenderTextCell(text, mode, row, column, pixels);
}

void DrawTextCursor(const TextScreen& text, ScreenMode mode, const TextCursor& cursor, std::vector<uint8_t>& pixels) {
    // The cursor takes the foreground colour of the cell it stands on, and its scan lines are
    // drawn over pixels already rendered, so the cell has to be drawn first.
    const uint8_t colour = text.Cell(cursor.row, cursor.column).foreground;
    const CursorScanLines lines = CursorScanLinesOf(TextCellHeight(mode));
    const int width = FrameSizeOf(mode).width;
    uint8_t* topLeft = CellTopLeft(mode, cursor.row, cursor.column, pixels);
    for (int line = lines.first; line <= lines.last; ++line) std::fill_n(topLeft + line * width, 8, colour);
}

// Draws the given bytes of row y, eight pixels each. rowPixels is the row's pixel 0 even when the
// span starts further right, since the byte number also sets where the pixels go.
void RenderVgaRow(const Vga& vga, int y, RowSpan bytes, uint8_t* rowPixels) {
    static const std::array<uint64_t, 256> spread = BitSpreadTable();
    const auto& planes = vga.Planes();
    const int rowBase = y * Vga::RowBytes;
    for (int byte = bytes.x, end = bytes.Right(); byte < end; ++byte) {
        const int offset = rowBase + byte;
        // Each table byte is 0 or 1, so a shift of at most 3 stays within its byte and the four
        // planes join without carrying into a neighbouring pixel. A top bit set in planes 0 and 2
        // alone makes the leftmost pixel 1 + 4 = 5.
        const uint64_t eight = spread[planes[0][offset]] | spread[planes[1][offset]] << 1 |
                               spread[planes[2][offset]] << 2 | spread[planes[3][offset]] << 3;
        std::memcpy(rowPixels + static_cast<size_t>(byte) * 8, &eight, 8);
    }
}

void RenderVgaPlanes(const Vga& vga, std::vector<uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(Vga::Width) * Vga::Height);
    for (int y = 0; y < Vga::Height; ++y)
        RenderVgaRow(vga, y, {0, Vga::RowBytes}, pixels.data() + static_cast<size_t>(y) * Vga::Width);
}

// Works as RenderVgaRow does, but with four pixels a byte: 0x1B becomes the pixels 0, 1, 2, 3. The
// row's start in memory comes from CgaRowOffset, while rowPixels is again the row's pixel 0.
void RenderCgaRow(const Cga& cga, int y, RowSpan bytes, uint8_t* rowPixels) {
    static const std::array<uint32_t, 256> spread = CgaSpreadTable();
    const uint8_t* source = cga.Memory().data() + CgaRowOffset(y);
    for (int byte = bytes.x, end = bytes.Right(); byte < end; ++byte) std::memcpy(rowPixels + 4 * byte, &spread[source[byte]], 4);
}

void RenderCgaMemory(const Cga& cga, std::vector<uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(Cga::Width) * Cga::Height);
    for (int y = 0; y < Cga::Height; ++y) RenderCgaRow(cga, y, {0, Cga::Width / 4}, pixels.data() + static_cast<size_t>(y) * Cga::Width);
}

namespace {

// The bytes of a 64-bit word, in memory order, from the first or the last one.
int FirstByteSet(uint64_t bits) {
    // The byte first in memory is the word's lowest on a little-endian machine and its highest on
    // a big-endian one, hence the two counts. With only the third byte set, either gives 16 to 23
    // zero bits, and so 2. The word must not be 0, which would give 8.
    return (std::endian::native == std::endian::little ? std::countr_zero(bits) : std::countl_zero(bits)) / 8;
}
int LastByteSet(uint64_t bits) {
    return 7 - (std::endian::native == std::endian::little ? std::countl_zero(bits) : std::countr_zero(bits)) / 8;
}
uint64_t Word(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    return word;
}

// The bytes in which two rows of count bytes differ, from the first to the
// last that does, eight bytes a step; none when they do not.
RowSpan DifferingBytes(const uint8_t* before, const uint8_t* now, int count) {
    int first = 0;
    for (; first + 8 <= count; first += 8)
        if (const uint64_t bits = Word(before + first) ^ Word(now + first); bits != 0) {
            first += FirstByteSet(bits);
            break;
        }
    // Fewer than eight bytes are left here, either because no whole word differed or because the
    // difference found lies near the end. In the second case the loop stops at once, as byte first
    // is already known to differ.
    if (first + 8 > count)
        while (first < count && before[first] == now[first]) ++first;
    if (first >= count) return {};
    int end = count;
    // The word starts at end - 8, so if its byte k is the last to differ, the span ends just past
    // it at end - 7 + k. With end 80 and k 2, byte 74 is the last and the span ends at 75.
    for (; end - 8 >= first; end -= 8)
        if (const uint64_t bits = Word(before + end - 8) ^ Word(now + end - 8); bits != 0) return SpanTo(first, end - 7 + LastByteSet(bits));
    while (before[end - 1] == now[end - 1]) --end;
    return SpanTo(first, end);
}

// Rows compared a band at a time first: an idle map changes a few rows a second.
constexpr int CompareBandRows = 16;
// The band loop compares and walks full bands, so a height that left a partial band would take it
// past the last row.
static_assert(Vga::Height % CompareBandRows == 0);

}  // namespace

void RenderChangedVgaRows(const Vga& vga, RenderedMemory& rendered, std::vector<uint8_t>& pixels,
                          std::vector<RowSpan>& changed) {
    const auto& planes = vga.Planes();
    const size_t planeBytes = Vga::PlaneBytes;
    // The copy can be compared only if it came from this mode and both buffers have their full
    // size. Otherwise everything is drawn and copied afresh, and every row is reported as changed.
    // The copy holds the four planes one after another.
    if (rendered.mode != ScreenMode::Vga || rendered.bytes.size() != 4 * planeBytes ||
        pixels.size() != static_cast<size_t>(Vga::Width) * Vga::Height) {
        RenderVgaPlanes(vga, pixels);
        rendered.mode = ScreenMode::Vga;
        rendered.bytes.resize(4 * planeBytes);
        for (size_t plane = 0; plane < 4; ++plane) std::memcpy(&rendered.bytes[plane * planeBytes], planes[plane].data(), planeBytes);
        changed.assign(Vga::Height, {0, Vga::Width});
        return;
    }
    changed.assign(Vga::Height, {});
    constexpr size_t bandBytes = static_cast<size_t>(CompareBandRows) * Vga::RowBytes;
    for (int band = 0; band < Vga::Height; band += CompareBandRows) {
        const size_t bandAt = static_cast<size_t>(band) * Vga::RowBytes;
        bool same = true;
        // Stops at the first plane that differs, since one is enough to send the band on to the
        // row-by-row comparison.
        for (size_t plane = 0; plane < 4 && same; ++plane)
            same = std::memcmp(&rendered.bytes[plane * planeBytes + bandAt], &planes[plane][bandAt], bandBytes) == 0;
        if (same) continue;
        for (int y = band; y < band + CompareBandRows; ++y) {
            const size_t at = static_cast<size_t>(y) * Vga::RowBytes;
            RowSpan bytes;
            for (size_t plane = 0; plane < 4; ++plane) {
                uint8_t* seen = &rendered.bytes[plane * planeBytes + at];
                const RowSpan differing = DifferingBytes(seen, &planes[plane][at], Vga::RowBytes);
                if (differing.Empty()) continue;
                // Each plane's copy is updated over its own differing bytes, before the row is
                // drawn. Skipping this would make the same bytes count as changed again in the
                // next frame.
                std::memcpy(seen + differing.x, &planes[plane][at + differing.x], static_cast<size_t>(differing.width));
                // A pixel takes one bit from each plane, so the row is redrawn over the span
                // covering all the planes' differences. Bytes 3 to 4 in one plane and 7 in another
                // give bytes 3 to 7.
                bytes = Joined(bytes, differing);
            }
            if (bytes.Empty()) continue;
            RenderVgaRow(vga, y, bytes, pixels.data() + static_cast<size_t>(y) * Vga::Width);
            // A byte holds eight pixels, so bytes 3 to 7 are reported as x 24, width 40.
            changed[static_cast<size_t>(y)] = {8 * bytes.x, 8 * bytes.width};
        }
    }
}

void RenderChangedCgaRows(const Cga& cga, RenderedMemory& rendered, std::vector<uint8_t>& pixels,
                          std::vector<RowSpan>& changed) {
    const auto& memory = cga.Memory();
    if (rendered.mode != ScreenMode::Cga || rendered.bytes.size() != memory.size() ||
        pixels.size() != static_cast<size_t>(Cga::Width) * Cga::Height) {
        RenderCgaMemory(cga, pixels);
        rendered.mode = ScreenMode::Cga;
        rendered.bytes.assign(memory.begin(), memory.end());
        changed.assign(Cga::Height, {0, Cga::Width});
        return;
    }
    constexpr int rowBytes = Cga::Width / 4;
    changed.assign(Cga::Height, {});
    for (int y = 0; y < Cga::Height; ++y) {
        const size_t at = static_cast<size_t>(CgaRowOffset(y));
        // Rows are located through CgaRowOffset, so each is compared by itself and not in bands.
        // Past this test the row is known to differ, so the span below cannot be empty.
        if (std::memcmp(&rendered.bytes[at], &memory[at], rowBytes) == 0) continue;
        const RowSpan bytes = DifferingBytes(&rendered.bytes[at], &memory[at], rowBytes);
        std::memcpy(&rendered.bytes[at + bytes.x], &memory[at + bytes.x], static_cast<size_t>(bytes.width));
        RenderCgaRow(cga, y, bytes, pixels.data() + static_cast<size_t>(y) * Cga::Width);
        changed[static_cast<size_t>(y)] = {4 * bytes.x, 4 * bytes.width};
    }
}

// Compares two pixel buffers of the given width, where a byte is a pixel and the differing bytes
// need no scaling. Buffers of unequal size have no rows to match up, so every row of the new one
// counts as changed in full. A width of 0 or less gives no rows.
void ChangedSpans(std::span<const uint8_t> before, std::span<const uint8_t> now, int width, std::vector<RowSpan>& changed) {
    const int rows = width > 0 ? static_cast<int>(now.size() / width) : 0;
    if (before.size() != now.size()) {
        changed.assign(static_cast<size_t>(rows), {0, width});
        return;
    }
    changed.assign(static_cast<size_t>(rows), {});
    for (int y = 0; y < rows; ++y) {
        const size_t at = static_cast<size_t>(y) * width;
        if (std::memcmp(before.data() + at, now.data() + at, static_cast<size_t>(width)) != 0)
            changed[static_cast<size_t>(y)] = DifferingBytes(before.data() + at, now.data() + at, width);
    }
}
