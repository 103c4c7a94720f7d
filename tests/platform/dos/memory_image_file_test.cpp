// Memory-image files: the four plane files of a VGA screen as the map saves
// and loads them, and the error path for a missing or broken file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"
#include "platform/dos/files.h"
#include "platform/dos/memory_image.h"
#include "support/run_program.h"

namespace {

TEST(MemoryImageFile, FourPlaneFilesRestoreTheScreen) {
    TempDir dir;
    FileSystem files(dir.WorkDir(), dir.Root());
    auto vga = std::make_unique<Vga>();
    auto cga = std::make_unique<Cga>();
    Graphics g(*vga, *cga);
    g.SetTarget(ScreenMode::Vga);
    // Sixteen bars of 40 pixels cover x from 0 to 639, so every colour and thus every combination
    // of the four planes is on the screen.
    for (int colour = 0; colour < 16; ++colour) g.FilledBox(colour * 40, 0, colour * 40 + 39, 479, colour);
    const char* names[4] = {"VVTERM.BLU", "VVTERM.GRN", "VVTERM.RED", "VVTERM.INT"};
    for (uint8_t plane = 0; plane < 4; ++plane) {
        // Saving reads whichever plane is selected here, so the selection must come before each
        // save.
        vga->SetReadMapSelect(plane);
        SaveMemoryImage(g, files, names[plane], 0, Vga::PlaneBytes);
        // One plane holds one bit per pixel: 640 * 480 / 8 = 38400 bytes, plus a header of 7.
        EXPECT_EQ(files.ReadAllBytes(names[plane], 65536).size(), 38407u);
    }
    // Without clearing, the old picture would satisfy the checks even if loading did nothing.
    g.Clear();
    for (uint8_t plane = 0; plane < 4; ++plane) {
        // The read select takes a plane number but the map mask takes one bit per plane, so plane
        // 2 is 1 << 2 = 4. The mask keeps each load from changing the planes already restored.
        vga->SetMapMask(static_cast<uint8_t>(1 << plane));
        LoadMemoryImage(g, files, names[plane]);
    }
    // Opposite corners of each bar are compared. Colour 5 has planes 0 and 2 set, so planes loaded
    // in the wrong order would show as another colour.
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(g.Pixel(colour * 40, 0), colour);
        EXPECT_EQ(g.Pixel(colour * 40 + 39, 479), colour);
    }
}

TEST(MemoryImageFile, MissingOrBrokenFileTakesTheErrorPathNamingIt) {
    TempDir dir;
    FileSystem files(dir.WorkDir(), dir.Root());
    auto vga = std::make_unique<Vga>();
    auto cga = std::make_unique<Cga>();
    Graphics g(*vga, *cga);
    g.SetTarget(ScreenMode::Cga);
    // The explicit length 7 is needed because the header contains zero bytes, which would
    // otherwise end the string. Only five bytes of data follow it.
    dir.WriteWorkFile("MAPC30.DAT", std::string("\xFD\x00\xB8\x00\x00\x10\x00", 7) + "short");
    for (const char* name : {"MAPC30.DAT", "NOSUCH.DAT"}) {
        try {
            LoadMemoryImage(g, files, name);
            ADD_FAILURE() << name << " accepted";
        } catch (const ProgramError& e) {
            // The two failures have different causes, so only the file name is required in the
            // message.
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST(MemoryImageFile, AFileLongerThanTheModeCanLoadIsRefusedUnread) {
    struct Case {
        ScreenMode mode;
        size_t size;  // a full image (header, all of the memory), then trailing bytes
        bool refused;
    };
    // clang-format off
    const Case cases[] = {
        {ScreenMode::Vga, 7 + 38400, false}, {ScreenMode::Vga, 7 + 38400 + 1, false},  // a DOS end-of-file mark
        {ScreenMode::Vga, 7 + 38400 + 2, true}, {ScreenMode::Cga, 7 + 16384 + 1, false},
        {ScreenMode::Cga, 7 + 16384 + 2, true},  {ScreenMode::Cga, 7 + 38400, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, " + (c.mode == ScreenMode::Vga ? "VGA" : "CGA"));
        TempDir dir;
        FileSystem files(dir.WorkDir(), dir.Root());
        auto vga = std::make_unique<Vga>();
        auto cga = std::make_unique<Cga>();
        Graphics g(*vga, *cga);
        g.SetTarget(c.mode);
        const bool isVga = c.mode == ScreenMode::Vga;
        // The last two header bytes give the length, low byte first: 00 96 is 38400 and 00 40 is
        // 16384.
        std::string image = isVga ? std::string("\xFD\x00\xA0\x00\x00\x00\x96", 7) : std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7);
        // Padding fills the picture data and any trailing bytes alike, so only the size differs
        // between cases of one mode.
        image.resize(c.size, '\x1a');
        dir.WriteWorkFile("IMAGE.DAT", image);
        std::string error = "(no error)";
        try {
            LoadMemoryImage(g, files, "IMAGE.DAT");
        } catch (const ProgramError& e) {
            error = e.what();
        }
        // The limit follows the target mode and allows one trailing byte: 7 + 38400 + 1 = 38408
        // and 7 + 16384 + 1 = 16392. A full VGA plane is therefore too large in CGA mode.
        if (c.refused)
            EXPECT_EQ(error, "IMAGE.DAT: too large (" + std::to_string(c.size) + " bytes; at most " +
                                 std::to_string(isVga ? 38408 : 16392) + ")");
        else
            EXPECT_EQ(error, "(no error)");
    }
}

}  // namespace
