// The four-connected flood fill, run by run: each row the fill reaches is
// read once from display memory as the bits of its border-coloured pixels
// and cut into runs of the pixels between them, and the fill spreads from run
// to run (two runs on neighbouring rows touch when their columns overlap).
// The region filled is the seed's run and every run joined to it, whatever
// order they are found in, so no run is taken twice and no pixel is looked at
// alone. The runs are painted at the end, when every row has been read as it
// was. The fill moves no glyph notes: paint over a glyph is judged when it is shown.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

constexpr uint64_t Every2nd = 0x5555555555555555ull, Every2ndPair = 0x3333333333333333ull;
constexpr uint64_t Every2ndNibble = 0x0F0F0F0F0F0F0F0Full;
constexpr int RowWords = Vga::Width / 64;  // enough for either mode's row

using RowBits = std::array<uint64_t, RowWords>;  // bit x of the row in bit x % 64 of word x / 64

// Bit i of each byte moved to bit 7 - i.
uint64_t ReverseBitsOfBytes(uint64_t x) {
    x = ((x >> 1) & Every2nd) | ((x & Every2nd) << 1);
    x = ((x >> 2) & Every2ndPair) | ((x & Every2ndPair) << 2);
    return ((x >> 4) & Every2ndNibble) | ((x & Every2ndNibble) << 4);
}

// VGA: a pixel has the colour where each of its four plane bits matches the
// colour's; the planes hold the leftmost pixel in a byte's top bit.
RowBits VgaColourBits(const Vga& vga, int y, uint8_t colour) {
    RowBits bits{};
    const size_t rowStart = static_cast<size_t>(y) * Vga::RowBytes;
    for (int word = 0; word < RowWords; ++word) {
        uint64_t same = ~0ull;
        for (int plane = 0; plane < 4; ++plane) {
            uint64_t planeBits = 0;
            std::memcpy(&planeBits, vga.Planes()[plane].data() + rowStart + 8 * word, 8);
            same &= (colour >> plane & 1) ? planeBits : ~planeBits;
        }
        bits[static_cast<size_t>(word)] = ReverseBitsOfBytes(same);
    }
    return bits;
}

// CGA: four pixels a byte, the leftmost in the top two bits; eight bytes
// give the bits of 32 pixels.
RowBits CgaColourBits(const Cga& cga, int y, uint8_t colour) {
    RowBits bits{};
    const uint8_t* row = cga.Memory().data() + CgaRowOffset(y);
    for (int chunk = 0; chunk < Cga::Width / 32; ++chunk) {
        uint64_t pixels = 0;
        std::memcpy(&pixels, row + 8 * chunk, 8);
        const uint64_t same = ~(pixels ^ (colour * Every2nd));
        uint64_t x = same & (same >> 1) & Every2nd;  // a pixel's flag in the low bit of its two
        // Each byte's four flags into its low four bits (the leftmost pixel's
        // highest), then in pixel order, then the bytes' nibbles side by side.
        x = (x | (x >> 1)) & Every2ndPair;
        x = (x | (x >> 2)) & Every2ndNibble;
        x = ReverseBitsOfBytes(x) >> 4;
        x = (x | (x >> 4)) & 0x00FF00FF00FF00FFull;
        x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
        x = (x | (x >> 16)) & 0xFFFFFFFFull;
        bits[static_cast<size_t>(chunk / 2)] |= x << (32 * (chunk % 2));
    }
    return bits;
}

struct PixelRun {
    RowSpan columns;
    bool filled = false;
};

// The runs of a row's pixels whose border bits are clear, left to right.
void AppendRunsBetween(const RowBits& borderBits, int width, std::vector<PixelRun>& runs) {
    // The first column from x on whose border bit equals wanted, or width.
    auto next = [&](int x, bool wanted) {
        while (x < width) {
            uint64_t word = borderBits[static_cast<size_t>(x >> 6)];
            if (!wanted) word = ~word;
            word >>= (x & 63);
            if (word != 0) return std::min(width, x + std::countr_zero(word));
            x = (x | 63) + 1;
        }
        return width;
    };
    for (int x = next(0, false); x < width;) {
        const int end = next(x, true);
        runs.push_back({SpanTo(x, end)});
        x = next(end, false);
    }
}

}  // namespace

void Graphics::FillRegion(int seedX, int seedY, int fillColour, uint8_t border) {
    const int w = Width(), h = Height();
    std::vector<PixelRun> runs;
    struct RowRuns {
        int first = -1, count = 0;  // where the row's runs lie in runs; -1 while the row is unread
    };
    std::vector<RowRuns> rows(static_cast<size_t>(h));
    auto runsOf = [&](int row) {
        RowRuns& r = rows[static_cast<size_t>(row)];
        if (r.first < 0) {
            r.first = static_cast<int>(runs.size());
            const RowBits borderBits = m_mode == ScreenMode::Cga ? CgaColourBits(m_cga, row, border) : VgaColourBits(m_vga, row, border);
            AppendRunsBetween(borderBits, w, runs);
            r.count = static_cast<int>(runs.size()) - r.first;
        }
        return r;
    };
    // The runs filled and not yet spread from, as (row, index in runs).
    std::vector<std::pair<int, int>> pending;
    auto fillFrom = [&](int row, RowSpan columns) {  // every unfilled run of row meeting the columns
        const RowRuns r = runsOf(row);
        const auto begin = runs.begin() + r.first, end = begin + r.count;
        auto run = begin;
        while (run != end && run->columns.Right() <= columns.x) ++run;
        for (; run != end && run->columns.x < columns.Right(); ++run) {
            if (run->filled) continue;
            run->filled = true;
            pending.emplace_back(row, static_cast<int>(run - runs.begin()));
        }
    };
    fillFrom(seedY, {seedX, 1});
    while (!pending.empty()) {
        const auto [row, index] = pending.back();
        pending.pop_back();
        const RowSpan columns = runs[static_cast<size_t>(index)].columns;
        if (row > 0) fillFrom(row - 1, columns);
        if (row + 1 < h) fillFrom(row + 1, columns);
    }
    // CGA runs are painted in display memory; a VGA row goes back at once
    // from its first to its last painted pixel, the others as they are.
    ImageBuffer line;
    line.height = 1;
    for (int row = 0; row < h; ++row) {
        const RowRuns r = rows[static_cast<size_t>(row)];
        RowSpan painted;
        for (int i = r.first; i >= 0 && i < r.first + r.count; ++i) {
            const PixelRun& run = runs[static_cast<size_t>(i)];
            if (!run.filled) continue;
            m_overlays.Unmark(row, run.columns);
            if (m_mode == ScreenMode::Cga) m_cga.FillPixels(row, run.columns, static_cast<uint8_t>(fillColour & 3));
            painted = Joined(painted, run.columns);
        }
        if (painted.Empty() || m_mode == ScreenMode::Cga) continue;
        line.width = painted.width;
        line.pixels.resize(static_cast<size_t>(line.width));
        ReadPixels(painted.x, row, line.width, 1, line.pixels.data());
        for (int i = r.first; i < r.first + r.count; ++i) {
            const PixelRun& run = runs[static_cast<size_t>(i)];
            const auto from = line.pixels.begin() + (run.columns.x - painted.x);
            if (run.filled) std::fill(from, from + run.columns.width, static_cast<uint8_t>(fillColour));
        }
        PutRectPixels(line, painted.x, row, PutMode::Overwrite);
    }
}
