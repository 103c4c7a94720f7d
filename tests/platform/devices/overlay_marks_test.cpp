// The overlay marks of the drawing services: what marks a pixel, what takes
// the mark, and how marks travel with copies and the band turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

struct Screen {
    explicit Screen(ScreenMode mode) {
        if (mode == ScreenMode::Vga) vga.EnterMode();
        else cga.EnterMode();
        graphics.SetTarget(mode);
    }
    // Pixels x = 0..9 of row y: '#' where a mark holds, '.' where none.
    std::string Held(int y) {
        std::string held;
        for (int x = 0; x < 10; ++x) held += graphics.Overlays().Holding(x, y, static_cast<uint8_t>(graphics.Pixel(x, y))) ? '#' : '.';
        return held;
    }
    uint32_t Drawing(int x, int y) { return graphics.Overlays().Holding(x, y, static_cast<uint8_t>(graphics.Pixel(x, y))); }
    Vga vga;
    Cga cga;
    Graphics graphics{vga, cga};
};

}  // namespace

// Row 5 holds a solid line of colour 3 over pixels 0..9, then each case draws on.
TEST(OverlayMarks, ThinDrawingsMarkTheirPixelsAndBlockWritesTakeTheMarks) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> then;
        const char* held;
    };
    const Case cases[] = {
        {"the line alone", [](Screen&) {}, "##########"},
        {"a filled box over part of it", [](Screen& s) { s.graphics.FilledBox(2, 4, 4, 6, 3); }, "##...#####"},
        {"a flood fill over it", [](Screen& s) { s.graphics.FloodFill(0, 0, 1, 2); }, ".........."},
        {"the screen cleared", [](Screen& s) { s.graphics.Clear(); }, ".........."},
        {"drawn over in the background colour", [](Screen& s) { s.graphics.Line(0, 5, 4, 5, 0); }, ".....#####"},
        {"a pixel changed behind the services' back", [](Screen& s) { s.vga.SetPixel(7, 5, 1); }, "#######.##"},
        {"a box outline through it", [](Screen& s) { s.graphics.Box(3, 0, 6, 5, 1); }, "##########"},
        {"a dotted line beside it", [](Screen& s) { s.graphics.Line(0, 5, 9, 5, 2, 0x8888); }, "##########"},
    };
    for (const Case& c : cases) {
        Screen s(ScreenMode::Vga);
        s.graphics.Line(0, 5, 9, 5, 3);
        c.then(s);
        EXPECT_EQ(s.Held(5), c.held) << c.what;
    }
    // A later drawing is numbered higher, so that what was drawn last wins.
    Screen s(ScreenMode::Vga);
    s.graphics.Line(0, 5, 9, 5, 3);
    s.graphics.SetPixel(4, 5, 2);
    EXPECT_GT(s.Drawing(4, 5), s.Drawing(3, 5));
    EXPECT_EQ(s.Drawing(3, 5), s.Drawing(9, 5));  // one line, one drawing
}

// The CGA map puts layers back with OR and XOR: a copy carries its marks,
// an OR lays them on, and the XOR of the same layer takes them out again.
TEST(OverlayMarks, ACopyCarriesItsMarksAndAnXorOfTheSameLayerTakesThemOut) {
    Screen s(ScreenMode::Cga);
    s.graphics.Line(0, 5, 9, 5, 2);
    s.graphics.FilledBox(0, 6, 9, 6, 1);  // a row without marks
    ImageBuffer layer;
    s.graphics.GetRect(0, 5, 9, 6, layer);
    s.graphics.Clear();
    s.graphics.PutRect(layer, 0, 10, PutMode::Or);
    EXPECT_EQ(s.Held(10), "##########");
    EXPECT_EQ(s.Held(11), "..........");
    s.graphics.FilledBox(3, 10, 4, 10, 3);  // a fill between the two puts, as the daylight paint
    s.graphics.PutRect(layer, 0, 10, PutMode::Xor);
    EXPECT_EQ(s.Held(10), "...##.....");  // the filled pixels, changed by the XOR, keep the layer's mark
    // An overwrite lays the copy's marks and takes the others.
    s.graphics.Line(0, 12, 9, 12, 3);
    s.graphics.PutRect(layer, 0, 11, PutMode::Overwrite);
    EXPECT_EQ(s.Held(11), "##########");
    EXPECT_EQ(s.Held(12), "..........");
}

// The VGA map's turn moves the band's pixels: their marks go with them, and
// what the new picture brings under the band has none.
TEST(OverlayMarks, TheBandTurnMovesTheMarksWithTheirPixels) {
    Screen s(ScreenMode::Vga);
    s.graphics.Line(0, 40, 3, 40, 7);  // in the piece that moves right by 5
    s.graphics.Line(8, 41, 9, 41, 7);  // left where the new picture comes
    const BandPiece pieces[] = {{{0, 40, 4, 2}, 5}};
    std::vector<uint8_t> scratch;
    s.graphics.OrBandPiecesOverNewPlanes(40, 2, pieces, scratch, [&](int plane) {
        if (plane == 0) s.vga.SetPixel(9, 41, 1);  // the new picture: plane 0 of one pixel
    });
    EXPECT_EQ(s.Held(40), ".....####.");
    EXPECT_EQ(s.Held(41), "..........");
}
