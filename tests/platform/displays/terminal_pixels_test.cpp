#include "platform/displays/terminal_pixels.h"

#include <gtest/gtest.h>

#include "platform/displays/argb_colours.h"
#include "support/sixel_reader.h"

namespace {

// Colours whose channels are 0 or 63, so that they survive the sixel
// percentages exactly.
const Rgb666 Palette[] = {{0, 0, 0}, {63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {63, 63, 0}, {63, 0, 63}, {0, 63, 63}, {63, 63, 63}};

// A 4 x 3 picture of eight colours, and the frames that tell the display what changed.
struct SmallPicture {
    TerminalPicture picture;
    std::vector<Rgb666> palette{std::begin(Palette), std::end(Palette)};
    std::vector<RowSpan> changed;

    SmallPicture() {
        picture.mode = ScreenMode::Vga;
        picture.width = 4;
        picture.height = 3;
        picture.pixels = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4};
        TakePalette();
    }
    void TakePalette() {
        picture.colours.assign(256, 0);
        for (size_t i = 0; i < 256; ++i) picture.colours[i] = Argb(palette[i % palette.size()]) & 0xFFFFFF;
    }
    Frame FrameOf(std::vector<RowSpan> spans) {
        changed = std::move(spans);
        Frame frame;
        frame.mode = picture.mode;
        frame.width = picture.width;
        frame.height = picture.height;
        frame.pixels = picture.pixels;
        frame.palette = palette;
        frame.changed = changed;
        return frame;
    }
    Frame WholeFrame() { return FrameOf(std::vector<RowSpan>(3, RowSpan{0, 4})); }
    uint32_t Colour(int x, int y) const { return picture.colours[picture.pixels[static_cast<size_t>(y * 4 + x)]]; }
};

// A terminal of 10 x 4 cells of 4 x 6 pixels: the 4:3 picture is 24 x 18
// pixels (three rows, the last one left free), six cells wide from column 3;
// each picture pixel is a block of 6 x 6.
constexpr int Columns = 10, Rows = 4;
constexpr CellPixels Cell{4, 6};
constexpr int Left = 8;  // pixels: two cells

void ExpectCanvasShows(const TerminalCanvas& canvas, const SmallPicture& small) {
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(canvas.At(Left + x, y), small.Colour(x / 6, y / 6)) << "pixel " << x << "," << y;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (x < Left || x >= Left + 24 || y >= 18) {
                ASSERT_EQ(canvas.At(x, y), TerminalCanvas::Unpainted) << x << "," << y;
            }
}

}  // namespace

TEST(TerminalPixels, PlacesTheLargest4To3PictureCentredAboveTheLastRow) {
    struct Case {
        int columns, rows, cellWidth, cellHeight;
        int left, cellColumns, cellRows, width, height;
    };
    const Case cases[] = {
        {10, 4, 4, 6, 2, 6, 3, 24, 18},           // limited by the height
        {80, 25, 6, 13, 5, 70, 24, 416, 312},     // xterm's 6 x 13 font
        {20, 40, 8, 16, 0, 20, 8, 160, 120},      // limited by the width: rows below stay free
        {80, 24, 7, 15, 7, 66, 23, 460, 345},     // 460 pixels end within the 66th cell
    };
    for (const Case& c : cases) {
        const PixelPlace place = PlacePixelPicture(c.columns, c.rows, {c.cellWidth, c.cellHeight});
        EXPECT_EQ(place.cells.left, c.left) << c.columns << "x" << c.rows;
        EXPECT_EQ(place.cells.columns, c.cellColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(place.cells.rows, c.cellRows) << c.columns << "x" << c.rows;
        EXPECT_EQ(place.width, c.width) << c.columns << "x" << c.rows;
        EXPECT_EQ(place.height, c.height) << c.columns << "x" << c.rows;
    }
}

TEST(TerminalPixels, SendsThePictureWholeFirstThenOnlyTheCellsOfChangedPixels) {
    SmallPicture small;
    TerminalPixels pixels(TerminalGraphics::Sixel);
    TerminalCanvas canvas(Columns, Rows, Cell.width, Cell.height);

    pixels.TakeChanges(small.WholeFrame());
    std::string out;
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    const std::vector<PaintedImage> first = PaintSixels(out, canvas);
    EXPECT_EQ(first.size(), 3u) << "one image a cell row";
    ExpectCanvasShows(canvas, small);

    // Nothing changed: nothing sent.
    pixels.TakeChanges(small.FrameOf(std::vector<RowSpan>(3)));
    out.clear();
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    EXPECT_EQ(out, "");

    // Picture pixel (3, 1) is target pixels 18-23 of cell row 2: cells 5 and 6 of the picture.
    small.picture.pixels[7] = 1;
    pixels.TakeChanges(small.FrameOf({{}, {3, 4}, {}}));
    out.clear();
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    const std::vector<PaintedImage> second = PaintSixels(out, canvas);
    ASSERT_EQ(second.size(), 1u) << out;
    EXPECT_EQ(second[0].row, 2);
    EXPECT_EQ(second[0].column, 3 + 4);
    EXPECT_EQ(second[0].width, 8);
    EXPECT_EQ(second[0].height, 6);
    ExpectCanvasShows(canvas, small);
}

TEST(TerminalPixels, SendsEverythingAgainAfterForgetAPaletteChangeOrANewSize) {
    struct Case {
        const char* what;
        void (*change)(SmallPicture&, TerminalPixels&);
        int columns;
    };
    const Case cases[] = {
        {"forgotten", [](SmallPicture&, TerminalPixels& p) { p.Forget(); }, Columns},
        {"palette", [](SmallPicture& s, TerminalPixels&) { s.palette[7] = {63, 63, 0}, s.TakePalette(); }, Columns},
        {"terminal size", [](SmallPicture&, TerminalPixels&) {}, Columns + 2},
    };
    for (const Case& c : cases) {
        SmallPicture small;
        TerminalPixels pixels(TerminalGraphics::Sixel);
        pixels.TakeChanges(small.WholeFrame());
        std::string out;
        pixels.Show(small.picture, Columns, Rows, Cell, out);
        c.change(small, pixels);
        pixels.TakeChanges(small.FrameOf(std::vector<RowSpan>(3)));
        out.clear();
        pixels.Show(small.picture, c.columns, Rows, Cell, out);
        TerminalCanvas canvas(c.columns, Rows, Cell.width, Cell.height);
        EXPECT_EQ(PaintSixels(out, canvas).size(), 3u) << c.what;
        const int left = (c.columns - 6) / 2 * Cell.width;
        EXPECT_EQ(canvas.At(left + 23, 17), small.Colour(3, 2)) << c.what;
    }
}
