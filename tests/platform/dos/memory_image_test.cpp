// Memory-image files: the header layout, VGA plane selection on save and
// load, CGA addressing, and the refusal of files that would write outside
// display memory or are cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"
#include "platform/dos/memory_image.h"

namespace {

// Builds a file as the decoder expects it: the marker 0xFD, then segment, offset and count as
// 16-bit words with the low byte first, then the data. Image(0xB800, 100, 2, ...) starts FD 00 B8
// 64 00 02 00. The count is not compared with data.size(), so a test can make the two disagree on
// purpose.
std::vector<uint8_t> Image(int segment, int offset, int count, std::vector<uint8_t> data) {
    std::vector<uint8_t> file{0xFD, static_cast<uint8_t>(segment & 0xFF), static_cast<uint8_t>(segment >> 8),
                              static_cast<uint8_t>(offset & 0xFF), static_cast<uint8_t>(offset >> 8),
                              static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>(count >> 8)};
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

class MemoryImageTest : public ::testing::Test {
protected:
    std::unique_ptr<Vga> vga = std::make_unique<Vga>();
    std::unique_ptr<Cga> cga = std::make_unique<Cga>();
    // Works on the two devices above, so it must stay declared after them: members are initialised
    // in order of declaration. The tests read the devices directly to see what went through g.
    Graphics g{*vga, *cga};
};

TEST_F(MemoryImageTest, VgaPlaneSavedFromReadMapSelectLoadsIntoTheMapMaskPlanes) {
    g.SetTarget(ScreenMode::Vga);
    g.SetPixel(0, 0, 0b0100);  // plane 2 only
    g.SetPixel(639, 479, 0b0110);
    // Selects the one plane that is saved. Both pixels have bit 2 set, so both appear in it; the
    // bit for plane 1 in the second pixel is lost.
    vga->SetReadMapSelect(2);
    const auto file = EncodeMemoryImage(g, "TEST.RED", 0, Vga::PlaneBytes);
    // 640 / 8 * 480 = 38400 bytes for one plane, plus the 7 of the header.
    ASSERT_EQ(file.size(), 38407u);
    const std::vector<uint8_t> header(file.begin(), file.begin() + 7);
    // Segment 0xA000, offset 0 and count 38400 = 0x9600, each with its low byte first.
    EXPECT_EQ(header, (std::vector<uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x96}));
    // The leftmost pixel of a byte is its top bit, so x = 0 gives 0x80, while x = 639 = 79 * 8 + 7
    // gives the lowest bit of the last byte.
    EXPECT_EQ(file[7], 0x80);
    EXPECT_EQ(file.back(), 0x01);

    g.Clear();
    // The file holds one bit per pixel and no plane number, so the mask in force at loading
    // decides the colour: planes 0 and 3 give 9, not the 4 that was drawn.
    vga->SetMapMask(0b1001);  // into planes 0 and 3
    DecodeMemoryImage(g, "TEST.RED", file);
    EXPECT_EQ(g.Pixel(0, 0), 0b1001);
    EXPECT_EQ(g.Pixel(639, 479), 0b1001);
    EXPECT_EQ(g.Pixel(1, 0), 0);
}

TEST_F(MemoryImageTest, OneByteScratchImageIsEightBytes) {
    g.SetTarget(ScreenMode::Vga);
    vga->SetPixel(7, 0, 1);
    vga->SetReadMapSelect(0);
    EXPECT_EQ(EncodeMemoryImage(g, "TEMP.DUM", 0, 1), (std::vector<uint8_t>{0xFD, 0, 0xA0, 0, 0, 1, 0, 0x01}));
}

TEST_F(MemoryImageTest, VgaLoadStartsAtThePlaneWhateverTheHeaderAddressAndIgnoresTrailingBytes) {
    g.SetTarget(ScreenMode::Vga);
    vga->SetMapMask(0x0F);
    // 0xFF lights pixels 0 to 7 and 0x80 pixel 8, in all four planes. Had the first 0xAA been
    // loaded too, pixel 16 would be lit.
    DecodeMemoryImage(g, "X.BLU", Image(0x1234, 0x0100, 2, {0xFF, 0x80, 0xAA, 0xAA}));
    EXPECT_EQ(g.Pixel(0, 0), 15);
    EXPECT_EQ(g.Pixel(8, 0), 15);
    EXPECT_EQ(g.Pixel(9, 0), 0);
    EXPECT_EQ(g.Pixel(16, 0), 0);  // the bytes after the count are not loaded
}

TEST_F(MemoryImageTest, CgaImageGoesToTheAddressItsHeaderNames) {
    g.SetTarget(ScreenMode::Cga);
    DecodeMemoryImage(g, "MAPC30.DAT", Image(0xB800, 100, 2, {0x12, 0x34}));
    EXPECT_EQ(cga->ReadByte(100), 0x12);
    EXPECT_EQ(cga->ReadByte(101), 0x34);
    // B000:8000 is the same place as B800:0000.
    DecodeMemoryImage(g, "MAPC30.DAT", Image(0xB000, 0x8000, 1, {0xC0}));
    // Four pixels share a byte, the leftmost in the top two bits, so 0xC0 sets pixel 0 to colour
    // 3.
    EXPECT_EQ(g.Pixel(0, 0), 3);
}

TEST_F(MemoryImageTest, CgaWholeScreenRoundTrips) {
    g.SetTarget(ScreenMode::Cga);
    g.Line(0, 0, 319, 199, 2);
    // An odd row, which CGA memory keeps in its second 8 KiB bank, apart from the even rows.
    g.SetPixel(5, 1, 1);
    const auto file = EncodeMemoryImage(g, "MAPC30.DAT", 0, Cga::MemoryBytes);
    EXPECT_EQ(file[2], 0xB8);
    g.Clear();
    DecodeMemoryImage(g, "MAPC30.DAT", file);
    EXPECT_EQ(g.Pixel(319, 199), 2);
    EXPECT_EQ(g.Pixel(5, 1), 1);
    EXPECT_EQ(g.Pixel(6, 1), 0);
}

TEST_F(MemoryImageTest, BadFilesAreRefusedNamingTheFileAndLeaveMemoryAlone) {
    struct Case {
        ScreenMode mode;
        std::vector<uint8_t> file;
        const char* what;
    };
    // The data bytes are not zero, so a write before the refusal can show in the checks below.
    // 0xA000:0 is 0xA0000, below 0xB8000; offset 16383 with two bytes ends one byte past 16384.
    const Case cases[] = {
        {ScreenMode::Vga, {}, "empty file"},
        {ScreenMode::Vga, {0xFD, 0x00, 0xA0, 0x00}, "header cut short"},
        {ScreenMode::Vga, Image(0xA000, 0, 3, {1, 2}), "data cut short"},
        {ScreenMode::Vga, {0xFE, 0, 0xA0, 0, 0, 1, 0, 9}, "wrong marker"},
        {ScreenMode::Vga, Image(0xA000, 0, Vga::PlaneBytes + 1, std::vector<uint8_t>(Vga::PlaneBytes + 1, 9)),
         "more than a plane"},
        {ScreenMode::Cga, Image(0xA000, 0, 1, {9}), "below the CGA memory"},
        {ScreenMode::Cga, Image(0xB800, 16383, 2, {9, 9}), "past its end"},
        {ScreenMode::Cga, Image(0xB800, 0, 16385, std::vector<uint8_t>(16385, 9)), "more than 16 KiB"},
        {ScreenMode::Cga, Image(0xFFFF, 0xFFFF, 1, {9}), "far above"},
        {ScreenMode::Text25, Image(0xB800, 0, 1, {9}), "no graphics mode"},
    };
    for (const auto& c : cases) {
        g.SetTarget(c.mode);
        try {
            DecodeMemoryImage(g, "BROKEN.DAT", c.file);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ProgramError& e) {
            EXPECT_NE(std::string(e.what()).find("BROKEN.DAT"), std::string::npos) << c.what << ": " << e.what();
        }
        // These samples rely on the fixture's memory starting at zero and on nothing being drawn
        // in this test. The devices are not cleared between cases.
        for (int plane = 0; plane < 4; ++plane)
            EXPECT_EQ(vga->Planes()[plane][0], 0) << c.what;
        EXPECT_EQ(cga->ReadByte(0), 0) << c.what;
        EXPECT_EQ(cga->ReadByte(16383), 0) << c.what;
    }
}

TEST_F(MemoryImageTest, SavingBeyondDisplayMemoryIsRefused) {
    g.SetTarget(ScreenMode::Vga);
    // A whole plane from offset 1 would end one byte past it.
    EXPECT_THROW(EncodeMemoryImage(g, "A.BLU", 1, Vga::PlaneBytes), ProgramError);
    EXPECT_THROW(EncodeMemoryImage(g, "A.BLU", -1, 1), ProgramError);
    g.SetTarget(ScreenMode::Cga);
    EXPECT_THROW(EncodeMemoryImage(g, "A.DAT", 0, Cga::MemoryBytes + 1), ProgramError);
}

}  // namespace
