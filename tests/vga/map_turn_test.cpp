// Plane files and the turning of the map: every source pixel lands on the
// screen column the cut gives it, ORed onto the day mask.
#include "vga/map_turn.h"

#include <gtest/gtest.h>

#include "vga/map_rotation.h"
#include "vga/plane_files.h"
#include "vga_test_machine.h"

namespace {
// A source picture whose attribute (1-7) tells its column, and a mask with
// attribute 8 on the lower half of the map.
void PrepareFiles(VgaTestMachine& vm) {
    Graphics& g = vm.draw();
    g.Clear();
    g.FilledBox(63, 300, 639, 446, 8);
    SavePlanes(vm.machine(), "VVTERM");
    g.Clear();
    for (int x = 0; x < 640; ++x)
        for (int y = 30; y <= 450; y += 1) g.SetPixel(x, y, 1 + (x * 7 + y) % 7);
}
int SourceAttribute(int x, int y) { return 1 + (x * 7 + y) % 7; }
}  // namespace

TEST(PlaneFiles, PlaneFilesAndScratchFileHaveTheirSizes) {
    VgaTestMachine vm;
    vm.draw().SetPixel(3, 0, 5);
    SavePlanes(vm.machine(), "PICT");
    for (const char* ext : {".BLU", ".GRN", ".RED", ".INT"})
        EXPECT_EQ(vm.machine().Files().ReadAllBytes(std::string("PICT") + ext, 65536).size(), 38407u) << ext;
    vm.draw().Clear();
    LoadPlanes(vm.machine(), "PICT");
    EXPECT_EQ(vm.draw().Pixel(3, 0), 5);
    EXPECT_EQ(vm.machine().VgaCard().MapMask(), 8);
    EXPECT_EQ(vm.machine().VgaCard().ReadMapSelect(), 3);
    WriteScratchByte(vm.machine());
    EXPECT_EQ(vm.machine().VgaCard().ReadMapSelect(), 0);
    EXPECT_EQ(vm.machine().Files().ReadAllBytes("TEMP.DUM", 64).size(), 8u);
}

TEST(MapTurn, PiecesLandWhereTheCutPutsThem) {
    struct Case {
        int16_t hour, minute;
    };
    const Case cases[] = {
        {11, 59},  // G just below 24: cut 63, A one column wide at 638
        {12, 0},   // G = 0: cut 638, C and D empty
        {12, 7},   // G just under 1/8: cut 636
        {0, 0},    // G = 12: cut 350
        {17, 23},
    };
    for (const auto& c : cases) {
        VgaTestMachine vm;
        PrepareFiles(vm);
        const MapRotation r = ComputeMapRotation(c.hour, c.minute, 0, 0);
        MapPieces pieces = MakeMapPieces();
        TurnMapOntoMask(vm.machine(), r, pieces);
        const int cut = r.cutColumn, dl = r.dateLineColumn;
        for (int y = 34; y <= 446; ++y) {
            const int mask = (y >= 300 && y <= 446) ? 8 : 0;
            for (int x = 0; x < 640; ++x) {
                int source = -1;                                                    // -1: the mask alone
                if (x >= dl && x <= 638) source = x - dl + 63;                      // A and B
                else if (x >= 65 && x < dl && y <= 445) source = x - 65 + cut + 3;  // C and D
                const int expected = source < 0 ? (x >= 63 && x <= 639 ? mask : 0) : (SourceAttribute(source, y) | mask);
                ASSERT_EQ(vm.draw().Pixel(x, y), expected)
                    << c.hour << ':' << c.minute << " cut " << cut << " at " << x << ',' << y;
            }
        }
    }
}

TEST(MapTurn, CharactersInTheBandGoWithTheirPieces) {
    struct Case {
        int16_t hour, minute;
    };
    const Case cases[] = {{0, 0}, {17, 23}};
    for (const auto& c : cases) {
        VgaTestMachine vm;
        PrepareFiles(vm);
        // Row 10 of the text grid (pixel rows 144 to 159) lies above the mask's lower half.
        const MapRotation r = ComputeMapRotation(c.hour, c.minute, 0, 0);
        vm.machine().Text().Locate(10, 20);
        vm.machine().Text().Print("L");  // x 152, in the left piece (columns 63 to the cut) at both hours
        vm.machine().Text().Locate(10, 79);
        vm.machine().Text().Print("R");  // x 624, in the right piece (from two columns after the cut)
        MapPieces pieces = MakeMapPieces();
        TurnMapOntoMask(vm.machine(), r, pieces);
        const struct {
            char character;
            int x;
        } expected[] = {{'L', 152 - 63 + r.dateLineColumn}, {'R', 624 - (r.cutColumn + 3) + 65}};
        const Frame frame = vm.machine().CurrentFrame();  // the notes still shown
        const std::span<const NotedGlyph> notes = frame.glyphs;
        for (const auto& e : expected) {
            const auto note = std::find_if(notes.begin(), notes.end(), [&](const NotedGlyph& n) { return n.character == e.character; });
            ASSERT_NE(note, notes.end()) << c.hour << ':' << c.minute << ' ' << e.character;
            EXPECT_EQ(note->x, e.x) << c.hour << ':' << c.minute << ' ' << e.character;
            EXPECT_EQ(note->y, 144) << c.hour << ':' << c.minute << ' ' << e.character;
        }
    }
}
