/*
 * Checks where a 4:3 picture lands in a terminal and which bytes carry it there, as sixel strips
 * or as kitty images. SmallPicture holds a picture and makes the frames that mark its changed
 * spans; a test hands a frame to TakeChanges and then calls Show, which writes into a string the
 * test clears before the next round. The bytes are decoded, sixels painted onto a TerminalCanvas
 * and kitty images unpacked by KittyImages, so that pixels and cell addresses can be compared.
 * TerminalPixels remembers what it has sent, so the order of calls within a test matters.
 */
#include "platform/displays/terminal_pixels.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <sstream>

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

    // The rows are 0 1 2 3, 4 5 6 7 and 7 6 5 4: no two neighbours, beside or above each other,
    // share a colour, so a block drawn one pixel off fails the comparison.
    SmallPicture() {
        picture.mode = ScreenMode::Vga;
        picture.width = 4;
        picture.height = 3;
        picture.pixels = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4};
        TakePalette();
    }
    // Derives the picture's colours from the palette, the eight entries repeated up to 256. Call
    // it again after changing the palette, or the expected colours stay the old ones. The mask
    // drops the top byte, since the canvas is compared with plain RGB.
    void TakePalette() {
        picture.colours.assign(256, 0);
        for (size_t i = 0; i < 256; ++i) picture.colours[i] = Argb(palette[i % palette.size()]) & 0xFFFFFF;
    }
    // The spans, one for each picture row, are kept in the member so that they outlive the call,
    // like the pixels and the palette the frame is given.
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
    // A span is a first column and a number of columns: {0, 4} is a whole row, {3, 1} its last
    // pixel, and a default one marks an unchanged row.
    Frame WholeFrame() { return FrameOf(std::vector<RowSpan>(3, RowSpan{0, 4})); }
    uint32_t Colour(int x, int y) const { return picture.colours[picture.pixels[static_cast<size_t>(y * 4 + x)]]; }
};

// A terminal of 10 x 4 cells of 4 x 6 pixels: the 4:3 picture is 24 x 18
// pixels (three rows, the last one left free), six cells wide from column 3;
// each picture pixel is a block of 6 x 6.
constexpr int Columns = 10, Rows = 4;
constexpr CellPixels Cell{4, 6};
constexpr int Left = 8;  // pixels: two cells

// Works only for a canvas of Columns x Rows cells, as Left is fixed. A failed ASSERT leaves this
// helper but not the calling test.
void ExpectCanvasShows(const TerminalCanvas& canvas, const SmallPicture& small) {
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(canvas.At(Left + x, y), small.Colour(x / 6, y / 6)) << "pixel " << x << "," << y;
    // Nothing outside the 24 x 18 pixels may be touched: neither the margins nor the last cell
    // row.
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (x < Left || x >= Left + 24 || y >= 18) {
                ASSERT_EQ(canvas.At(x, y), TerminalCanvas::Unpainted) << x << "," << y;
            }
}

}  // namespace

// Follows the sums for 80 x 25 cells of 6 x 13: 24 rows give 312 pixels of height, 312 * 4 / 3 =
// 416 of width, which touch 70 cells, and (80 - 70) / 2 = 5 columns stay free on the left. Where
// the width limits, 160 pixels would allow a height of 120, cut to 7 whole rows of 16 = 112, and
// the width shrinks to 149 with it.
TEST(TerminalPixels, PlacesTheLargest4To3PictureCentredAboveTheLastRow) {
    struct Case {
        int columns, rows, cellWidth, cellHeight;
        int left, cellColumns, cellRows, width, height;
    };
    const Case cases[] = {
        {10, 4, 4, 6, 2, 6, 3, 24, 18},        // limited by the height
        {80, 25, 6, 13, 5, 70, 24, 416, 312},  // xterm's 6 x 13 font
        {20, 40, 8, 16, 0, 19, 7, 149, 112},   // limited by the width: whole rows, those below stay free
        {80, 24, 7, 15, 7, 66, 23, 460, 345},  // 460 pixels end within the 66th cell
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

// One canvas takes the output of all rounds, as a terminal would, so the last comparison proves
// that the small update and the earlier images together make the new picture.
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
    pixels.TakeChanges(small.FrameOf({{}, {3, 1}, {}}));
    out.clear();
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    const std::vector<PaintedImage> second = PaintSixels(out, canvas);
    ASSERT_EQ(second.size(), 1u) << out;
    EXPECT_EQ(second[0].row, 2);
    // Pixel 18 lies inside the cell that starts at pixel 16, so the image starts there: four cells
    // right of column 3, and two cells or 8 pixels wide.
    EXPECT_EQ(second[0].column, 3 + 4);
    EXPECT_EQ(second[0].width, 8);
    EXPECT_EQ(second[0].height, 6);
    ExpectCanvasShows(canvas, small);
}

// The second frame marks no row as changed, so the three images can come only from the case's own
// change.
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
        // A fresh canvas: the pixel checked below must come from the second output alone.
        TerminalCanvas canvas(c.columns, Rows, Cell.width, Cell.height);
        EXPECT_EQ(PaintSixels(out, canvas).size(), 3u) << c.what;
        // Pixels left of the picture: 8 for 10 columns, (12 - 6) / 2 * 4 = 12 for 12. The pixel
        // checked is the picture's bottom right one.
        const int left = (c.columns - 6) / 2 * Cell.width;
        EXPECT_EQ(canvas.At(left + 23, 17), small.Colour(3, 2)) << c.what;
    }
}

namespace {

// One kitty image as sent: the cursor address before it, its keys and its
// pixels, decoded from base64 and zlib.
struct KittyImage {
    int row = 0, column = 0;
    std::map<std::string, std::string> keys;
    std::vector<uint8_t> rgb;
};

// Collects six bits a character and takes out the upper eight as soon as they are there: "/w=="
// gives 63 and 48, twelve bits, of which the first eight make 0xFF. The bits left over at the
// padding are dropped. The text may hold only base64 digits and padding.
std::vector<uint8_t> FromBase64(std::string_view text) {
    static const std::string Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        bits = bits << 6 | static_cast<uint32_t>(Digits.find(c));
        count += 6;
        if (count >= 8) bytes.push_back(static_cast<uint8_t>(bits >> (count -= 8)));
    }
    return bytes;
}

// Walks through the bytes, keeping the last cursor address for the images that follow it. An image
// may come in several chunks: the one with the key "a" opens it, the data of all are joined, and
// "m=0" closes it and unpacks the pixels. Any "ESC [" is read as a cursor move that ends at the
// next H, so the output must hold no other such sequence.
std::vector<KittyImage> KittyImages(std::string_view bytes) {
    std::vector<KittyImage> images;
    std::string data;
    int row = 0, column = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (bytes.substr(i, 3) == "\x1b_G") {
            const size_t semicolon = bytes.find(';', i), end = bytes.find("\x1b\\", i);
            std::map<std::string, std::string> keys;
            std::istringstream fields(std::string(bytes.substr(i + 3, semicolon - i - 3)));
            for (std::string field; std::getline(fields, field, ',');) keys[field.substr(0, field.find('='))] = field.substr(field.find('=') + 1);
            if (keys.count("a")) images.push_back({row, column, keys, {}});
            data += bytes.substr(semicolon + 1, end - semicolon - 1);
            if (keys["m"] == "0") {
                const std::vector<uint8_t> packed = FromBase64(data);
                KittyImage& image = images.back();
                // Three bytes a pixel: a strip of 24 x 6 unpacks to 432. uncompress takes the room
                // as input and returns the length written, which must fill it exactly.
                uLongf size = static_cast<uLongf>(std::stoi(image.keys["s"]) * std::stoi(image.keys["v"]) * 3);
                image.rgb.resize(size);
                EXPECT_EQ(uncompress(image.rgb.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
                EXPECT_EQ(size, image.rgb.size());
                data.clear();
            }
            i = end + 2;
        } else if (bytes.substr(i, 2) == "\x1b[") {
            const size_t h = bytes.find('H', i);
            std::sscanf(std::string(bytes.substr(i + 2, h - i - 2)).c_str(), "%d;%d", &row, &column);
            i = h + 1;
        } else {
            ++i;
        }
    }
    return images;
}

}  // namespace

// A cell row is 6 pixels high, like a picture pixel's block, so strip number row shows just that
// picture row. Each strip's id is its cell row counted from 1.
TEST(TerminalPixels, SendsKittyImagesOfWholeCellRowsThatReplaceTheRowsImage) {
    SmallPicture small;
    TerminalPixels pixels(TerminalGraphics::Kitty);
    pixels.TakeChanges(small.WholeFrame());
    std::string out;
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    const std::vector<KittyImage> first = KittyImages(out);
    ASSERT_EQ(first.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        const KittyImage& image = first[static_cast<size_t>(row)];
        EXPECT_EQ(image.row, row + 1);
        EXPECT_EQ(image.column, 3);
        EXPECT_EQ(image.keys.at("i"), std::to_string(row + 1));
        EXPECT_EQ(image.keys.at("s"), "24");
        EXPECT_EQ(image.keys.at("v"), "6");
        for (int x = 0; x < 24; ++x) {
            const uint32_t colour = small.Colour(x / 6, row);
            const size_t at = static_cast<size_t>(5 * 24 + x) * 3;  // the strip's last pixel row
            EXPECT_EQ((std::array<uint8_t, 3>{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]}),
                      (std::array<uint8_t, 3>{uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)}))
                << "row " << row << " pixel " << x;
        }
    }

    small.picture.pixels[7] = 1;
    pixels.TakeChanges(small.FrameOf({{}, {3, 1}, {}}));
    out.clear();
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    const std::vector<KittyImage> second = KittyImages(out);
    ASSERT_EQ(second.size(), 1u);
    // The id the second row had before, and the full 24 pixels from column 3, though only the last
    // picture pixel changed: the new image takes the place of the whole old one.
    EXPECT_EQ(second[0].keys.at("i"), "2");
    EXPECT_EQ(second[0].column, 3);
    EXPECT_EQ(second[0].keys.at("s"), "24");
    // Pixel 23 of the strip's top line, within the changed block.
    EXPECT_EQ(second[0].rgb[23 * 3], 0xFF);  // now red: palette entry 1
    EXPECT_EQ(second[0].rgb[23 * 3 + 1], 0);

    std::string cleared;
    pixels.Clear(cleared);
    // Deletes the images shown and frees their data; q=2 keeps the terminal from answering into
    // the program's input.
    EXPECT_EQ(cleared, "\x1b_Ga=d,d=A,q=2\x1b\\");
}

// Of the 13 pixels allowed only 12 are used, as a piece ends at a cell's edge. The 24 pixels of a
// row thus make two pieces, the second starting three cells on, at column 6.
TEST(TerminalPixels, SplitsSixelStripsWiderThanTheTerminalShowsWhole) {
    SmallPicture small;
    TerminalPixels pixels(TerminalGraphics::None);
    pixels.Use(TerminalGraphics::Sixel, 13);  // 13 pixels: three cells of 4
    pixels.TakeChanges(small.WholeFrame());
    std::string out;
    pixels.Show(small.picture, Columns, Rows, Cell, out);
    TerminalCanvas canvas(Columns, Rows, Cell.width, Cell.height);
    const std::vector<PaintedImage> images = PaintSixels(out, canvas);
    ASSERT_EQ(images.size(), 6u) << "two pieces a cell row";
    EXPECT_EQ(images[0].column, 3);
    EXPECT_EQ(images[0].width, 12);
    EXPECT_EQ(images[1].column, 6);
    EXPECT_EQ(images[1].width, 12);
    ExpectCanvasShows(canvas, small);
}
