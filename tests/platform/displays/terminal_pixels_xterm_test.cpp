// The map as sixel images in a real terminal: xterm as a VT340 on a virtual
// X server, its screen taken with xwd and compared with the headless shot of
// the same instant, scaled as the terminal shows it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "support/run_program.h"
#include "support/x_session.h"

namespace {

// The first of the programs that is not on PATH; empty when all are.
std::string FirstMissing(std::initializer_list<std::string_view> programs) {
    const char* path = std::getenv("PATH");
    for (std::string_view program : programs) {
        bool found = false;
        std::istringstream dirs(path ? path : "");
        for (std::string dir; !found && std::getline(dirs, dir, ':');)
            found = !dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0;
        if (!found) return std::string(program);
    }
    return "";
}

// An 80 x 25 xterm in the 6 x 13 font at the screen's top left (no window
// border), inside its inner border of 2 pixels: the 4:3 map is 416 x 312 pixels (24 rows, the last row
// free), centred from column 6.
constexpr int PictureLeft = 2 + 5 * 6, PictureTop = 2, PictureWidth = 416, PictureHeight = 312;
// Sixel colours are whole percentages: a channel comes back within 255 / 200 of its value.
constexpr int ChannelError = 2;

// The share of the picture's pixels on the screen that show the shot's
// colour (scaled by nearest pixel) within the sixel palette's error.
double ShareMatching(const ScreenPicture& screen, const IndexedImage& shot) {
    if (screen.width < PictureLeft + PictureWidth || screen.height < PictureTop + PictureHeight) return 0;
    int matching = 0;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const std::array<uint8_t, 3> rgb = shot.palette[shot.At(x * shot.width / PictureWidth, y * shot.height / PictureHeight)];
            const uint32_t shown = screen.At(PictureLeft + x, PictureTop + y);
            bool close = true;
            for (int c = 0; c < 3; ++c) close = close && std::abs(int((shown >> (16 - 8 * c)) & 0xFF) - rgb[c]) <= ChannelError;
            matching += close;
        }
    }
    return double(matching) / (PictureWidth * PictureHeight);
}

}  // namespace

TEST(TerminalPixelsInXterm, ShowsEitherMapAsItsOwnPixelsInAVt340UnlessHalfBlocksAreAskedFor) {
    if (const std::string missing = FirstMissing({"xterm", "Xvfb", "xwd"}); !missing.empty())
        GTEST_SKIP() << missing << " is not installed: the sixel terminal cannot be tried";
    TempDir dir;
    const std::string clock = "2026-06-21T12:00:00";

    const XvfbSession x(dir, "640x400");
    ASSERT_TRUE(x.Ready());
    struct Case {
        const char* program;
        const char* option;
        bool pixels;
    };
    const Case cases[] = {{GV_GVV30_PATH, "", true}, {GV_GVV30_PATH, " --terminal-pixels=no", false}, {GV_GVC30_PATH, "", true}};
    for (const Case& c : cases) {
        ScriptedRun headless;
        headless.program = c.program;
        headless.clock = clock;
        headless.script = "shot map.png\n";
        const RunResult run = RunScript(dir, headless);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        const IndexedImage shot = ReadIndexedPng(dir.Root() / "map.png");
        const std::string program = std::string(c.program) + " --display=terminal" + c.option + " --clock=" + clock +
                                    " --dir=" + dir.WorkDir().string() + " 2>" + (dir.Root() / "program.log").string();
        BackgroundProcess terminal("/usr/bin/env",
                                   {"DISPLAY=" + x.DisplayName(), "ASAN_OPTIONS=detect_leaks=0", "xterm", "-ti", "vt340", "-fn", "6x13", "-b", "2",
                                    "-bw", "0", "-geometry", "80x25+0+0", "-bg", "black", "-fg", "white", "+sb", "-e", "sh", "-c",
                                    "exec " + program},
                                   dir.Root(), dir.Root() / "xterm.log");
        // The clock runs on in the terminal: the panel's seconds and the
        // blinking mark may differ. Half blocks show a cell's two halves in
        // two colours: about a quarter of the pixels come close.
        double share = 0;
        x.WaitForPicture([&](const ScreenPicture& screen) {
            share = ShareMatching(screen, shot);
            return c.pixels ? share >= 0.97 : share >= 0.15;
        });
        if (c.pixels) EXPECT_GE(share, 0.97) << c.program << "\n"
                                             << ReadFile(dir.Root() / "xterm.log") << ReadFile(dir.Root() / "program.log");
        else EXPECT_LT(share, 0.6) << "half blocks asked for" << ReadFile(dir.Root() / "program.log");
    }
}
