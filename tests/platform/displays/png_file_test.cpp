#include "platform/displays/png_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/displays/argb_colours.h"
#include "support/run_program.h"

// Pictures of every bit depth the palette's size leads to (1, 2, 4 and 8
// bits a pixel), at widths that do not fill the last byte of a packed row,
// enlarged or not, read back by libpng as the very pixels and palette given.
TEST(PngFile, EveryBitDepthAndScaleReadsBackAsTheSamePixels) {
    struct Case {
        int paletteSize, width, height, scale;
    };
    // clang-format off
    const Case cases[] = {
        {2, 13, 3, 1}, {4, 7, 2, 1}, {4, 5, 3, 3}, {16, 9, 4, 1}, {16, 3, 2, 8}, {256, 5, 2, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paletteSize << " colours, " << c.width << " x " << c.height << ", scale "
                                        << c.scale);
        std::vector<Rgb666> palette;
        for (int i = 0; i < c.paletteSize; ++i)
            palette.push_back({static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i * 7) % 64),
                               static_cast<uint8_t>(63 - i % 64)});
        std::vector<uint8_t> pixels;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) pixels.push_back(static_cast<uint8_t>((x * 5 + y * 3 + x * y) % c.paletteSize));
        TempDir dir;
        const auto file = dir.Root() / "picture.png";
        ASSERT_EQ(WriteIndexedPng(file, c.width, c.height, pixels, palette, c.scale).Reason(), "");

        const IndexedImage image = ReadIndexedPng(file);
        ASSERT_EQ(image.width, c.width * c.scale);
        ASSERT_EQ(image.height, c.height * c.scale);
        ASSERT_EQ(image.palette.size(), palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            const std::array<uint8_t, 3> expected = {Channel8(palette[i].red), Channel8(palette[i].green),
                                                     Channel8(palette[i].blue)};
            EXPECT_EQ(image.palette[i], expected) << "palette entry " << i;
        }
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                ASSERT_EQ(image.At(x, y), pixels[static_cast<size_t>(y / c.scale) * c.width + x / c.scale])
                    << "pixel " << x << ", " << y;
    }
}
