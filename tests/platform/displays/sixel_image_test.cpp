#include "platform/displays/sixel_image.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/sixel_reader.h"

TEST(SixelImage, DefinesOnlyTheColoursItUsesAndShowsEachPixelInItsOwn) {
    // Sixteen colours whose channels survive whole percentages; the image uses three of them.
    std::vector<uint32_t> palette(16);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = (i & 1 ? 0xFF0000 : 0) | (i & 2 ? 0x00FF00 : 0) | (i & 4 ? 0x0000FF : 0) | (i & 8 ? 0x333333 : 0);
    // 4 x 6, the smallest height: rows 0 and 5 as given, the others colour 9; 21 is 5 modulo 16.
    std::vector<uint8_t> indices(24, 9);
    const uint8_t top[] = {5, 9, 5, 9}, bottom[] = {14, 5, 21, 5};
    std::copy(std::begin(top), std::end(top), indices.begin());
    std::copy(std::begin(bottom), std::end(bottom), indices.begin() + 20);
    std::string out;
    AppendSixelImage(indices, 4, 6, palette, out);

    const std::regex definition("#[0-9]+;2;");
    EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), definition), std::sregex_iterator()), 3) << out;
    TerminalCanvas canvas(1, 2, 4, 6);
    const std::vector<PaintedImage> images = PaintSixels(out, canvas);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 4);
    EXPECT_EQ(images[0].height, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.At(x, y), palette[indices[static_cast<size_t>(y * 4 + x)] % 16]) << x << "," << y;
    EXPECT_EQ(canvas.At(0, 6), TerminalCanvas::Unpainted);  // nothing below the image's six rows
}
