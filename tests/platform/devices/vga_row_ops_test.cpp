// The row operations that change many pixels at once (a span in one colour,
// a row of one plane ORed in at a shift) against the same change made a
// pixel at a time, on a patterned screen and at the edges.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/devices/vga.h"

namespace {

std::unique_ptr<Vga> PatternedVga() {
    static const std::unique_ptr<const Vga> pattern = [] {
        auto vga = std::make_unique<Vga>();
        for (int y = 0; y < Vga::Height; ++y)
            for (int x = 0; x < Vga::Width; ++x) vga->SetPixel(x, y, static_cast<uint8_t>((x * 7 + y * 3 + x / 5) % 16));
        return vga;
    }();
    return std::make_unique<Vga>(*pattern);
}

}  // namespace

TEST(VgaRowOps, ASpanIsEveryPixelOfItSetAndClippedToTheScreen) {
    struct Case {
        int y;
        RowSpan span;
        uint8_t attribute;
    };
    // clang-format off
    const Case cases[] = {
        {5, {3, 1}, 9},        // one pixel
        {5, {3, 4}, 0},        // inside one byte
        {10, {7, 2}, 15},      // across a byte boundary
        {11, {0, 640}, 6},     // the whole row
        {12, {13, 238}, 10},   // head, whole bytes and tail
        {13, {-20, 38}, 5},    // clipped on the left
        {14, {600, 301}, 12},  // clipped on the right
        {479, {8, 8}, 3},      // one whole byte on the last row, the next pixel left alone
        {480, {0, 640}, 1},    // off the screen: nothing
        {-1, {0, 640}, 1},
        {15, {40, 0}, 1},      // empty
        {16, {40, -10}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto expected = PatternedVga(), actual = PatternedVga();
        for (int x = c.span.x; x < c.span.Right(); ++x) expected->SetPixel(x, c.y, c.attribute);
        actual->FillSpan(c.y, c.span, c.attribute);
        EXPECT_EQ(actual->Planes(), expected->Planes()) << "row " << c.y << ", " << c.span.width << " from " << c.span.x;
    }
}

TEST(VgaRowOps, ARowOrIsEachSourcePixelOrredOntoItsColumn) {
    std::array<uint8_t, Vga::RowBytes> source{};
    for (int i = 0; i < Vga::RowBytes; ++i) source[i] = static_cast<uint8_t>(i * 37 + 11);
    auto bit = [&](int x) { return (source[x / 8] >> (7 - x % 8)) & 1; };
    struct Case {
        int y, x, sourceX, count;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 640},      // the whole row, no shift
        {1, 65, 400, 238},   // the turn's right piece
        {2, 300, 63, 338},   // and its left one
        {3, 5, 3, 10},       // inside two bytes
        {4, 1, 0, 639},      // one pixel right: the last source pixel drops off
        {5, -7, 0, 100},     // the first seven land off the row
        {6, 100, -4, 20},    // source pixels before the row are not taken
        {7, 8, 630, 40},     // nor those past its end
        {8, 0, 64, 64},      // a whole word
        {479, 639, 0, 5},    // the last pixel of the screen
        {480, 0, 0, 640},    // off the screen: nothing
        {9, 10, 10, 0},      // empty
    };
    // clang-format on
    for (int plane = 0; plane < 4; ++plane)
        for (const Case& c : cases) {
            auto expected = PatternedVga(), actual = PatternedVga();
            for (int i = 0; i < c.count; ++i) {
                const int from = c.sourceX + i, to = c.x + i;
                if (from < 0 || from >= Vga::Width || to < 0 || to >= Vga::Width || !bit(from)) continue;
                expected->SetPixel(to, c.y, static_cast<uint8_t>(expected->Pixel(to, c.y) | 1 << plane));
            }
            actual->OrPlaneBits(plane, c.y, source.data(), std::array{Vga::RowPiece{c.x, c.sourceX, c.count}});
            EXPECT_EQ(actual->Planes(), expected->Planes())
                << "plane " << plane << ", row " << c.y << ", " << c.count << " from " << c.sourceX << " to " << c.x;
        }
    // Several pieces of one row at once, as the map's turn ORs its two: as one after the other.
    auto together = PatternedVga(), apart = PatternedVga();
    const Vga::RowPiece pieces[] = {{65, 400, 238}, {300, 63, 338}, {-3, 0, 10}};
    together->OrPlaneBits(2, 7, source.data(), pieces);
    for (const Vga::RowPiece& piece : pieces) apart->OrPlaneBits(2, 7, source.data(), std::span(&piece, 1));
    EXPECT_EQ(together->Planes(), apart->Planes());
}
