// The window as a user handles it under a window manager (openbox on Xvfb):
// full screen fills the screen's height, a window resized larger is filled,
// it cannot be made smaller than one frame pixel a screen pixel, and the
// next run opens it where, as large and as full screen as it was left; a
// placement file that cannot be taken is refused by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/run_program.h"
#include "support/wait_until.h"
#include "support/x_session.h"

namespace {

// The map is up: a quarter of the screen is not black.
bool MapShown(const ScreenPicture& p) {
    return std::count_if(p.rgb.begin(), p.rgb.end(), [](uint32_t c) { return c != 0; }) >
           static_cast<long>(p.rgb.size()) / 4;
}

// GVV30 in a window on an X server of its own.
struct MapWindow {
    MapWindow(const std::string& screen, WindowManager manager) : x(dir, screen, manager) {}
    // Starts GVV30 and waits for its map: false when the server or the map did not come.
    bool Start() {
        if (!x.Ready()) return false;
        program = x.Start(GV_GVV30_PATH);
        x.WaitForPicture(MapShown);
        WaitUntil([&] { return !(window = x.Window("^GVV30$")).empty(); });
        return !window.empty();
    }
    // Closes the window as the window manager does; the program's exit status.
    int Close() {
        x.Close(window);
        return program->WaitForExit(WaitDeadline);
    }
    Box Geometry() const { return x.WindowGeometry(window); }
    // Presses F11, and once more as a user would when the window stays as it
    // was: once in some thirty runs it did after the first press just after
    // the window came up (cause not found).
    void SwitchFullScreenUntil(const Box& wanted) {
        for (int press = 0; press < 2 && Geometry() != wanted; ++press) {
            x.X({"xdotool", "windowfocus", "--sync", window, "key", "F11"});
            WaitUntil([&] { return Geometry() == wanted; }, std::chrono::seconds(15));
        }
    }
    std::string Log() const { return ReadFile(dir.Root() / "xvfb.log") + ReadFile(dir.Root() / "program.log"); }

    TempDir dir;
    XvfbSession x;
    std::unique_ptr<BackgroundProcess> program;
    std::string window;
};

}  // namespace

TEST(WindowUnderAManager, FullScreenOnALaptopScreenFillsItsHeightAndComesBackFullScreen) {
    MapWindow w("1366x768", WindowManager::Openbox);
    ASSERT_TRUE(w.Start()) << w.Log();
    // The first window: 85% of the screen at 4:3, not 640 x 480.
    EXPECT_EQ(w.Geometry().height, 651) << w.Geometry();

    w.SwitchFullScreenUntil(Box{0, 0, 1366, 768});
    // 1024 x 768 of picture: the map's rows from its first line of text to its last.
    const ScreenPicture full = w.x.WaitForPicture([](const ScreenPicture& p) { return NonBlackBox(p).height >= 730; });
    EXPECT_GE(NonBlackBox(full).height, 730) << NonBlackBox(full);
    EXPECT_EQ(w.Geometry(), (Box{0, 0, 1366, 768}));
    EXPECT_EQ(w.Close(), 0) << w.Log();
    // Kept full screen, with the window it returns to.
    EXPECT_EQ(w.dir.ReadWorkFile("GVV30WIN.DAT").rfind("868,651,1,", 0), 0u) << w.dir.ReadWorkFile("GVV30WIN.DAT");

    ASSERT_TRUE(w.Start()) << w.Log();
    WaitUntil([&] { return w.Geometry().width == 1366; });
    EXPECT_EQ(w.Geometry(), (Box{0, 0, 1366, 768}));
    w.x.X({"xdotool", "windowfocus", "--sync", w.window, "key", "F11"});  // and back to the window
    WaitUntil([&] { return w.Geometry().width == 868; });
    EXPECT_EQ(w.Geometry().height, 651) << w.Geometry();
    EXPECT_EQ(w.Close(), 0) << w.Log();
    EXPECT_EQ(w.dir.ReadWorkFile("GVV30WIN.DAT").rfind("868,651,0,", 0), 0u) << w.dir.ReadWorkFile("GVV30WIN.DAT");
}

TEST(WindowUnderAManager, AResizedWindowIsFilledAndComesBackWhereAndAsLargeAsItWasLeft) {
    MapWindow w("1920x1200", WindowManager::Openbox);
    ASSERT_TRUE(w.Start()) << w.Log();

    // 1500 x 1100: a picture of 1464 x 1098.
    w.x.X({"xdotool", "windowsize", "--sync", w.window, "1500", "1100"});
    const ScreenPicture large = w.x.WaitForPicture([](const ScreenPicture& p) { return NonBlackBox(p).height >= 1045; });
    EXPECT_GE(NonBlackBox(large).height, 1045) << NonBlackBox(large);
    EXPECT_EQ(w.Geometry().width, 1500) << w.Geometry();

    // No smaller than 640 x 480, however small it is asked to be.
    w.x.X({"xdotool", "windowsize", "--sync", w.window, "300", "200"});
    WaitUntil([&] { return w.Geometry().width == 640; });
    EXPECT_EQ(w.Geometry().width, 640) << w.Geometry();
    EXPECT_EQ(w.Geometry().height, 480) << w.Geometry();

    w.x.X({"xdotool", "windowsize", "--sync", w.window, "1000", "750"});
    w.x.X({"xdotool", "windowmove", "--sync", w.window, "300", "200"});
    WaitUntil([&] { return w.Geometry().width == 1000; });
    const Box left = w.Geometry();
    EXPECT_EQ(left.width, 1000) << left;
    EXPECT_EQ(left.height, 750) << left;
    EXPECT_EQ(w.Close(), 0) << w.Log();

    ASSERT_TRUE(w.Start()) << w.Log();
    EXPECT_EQ(w.Geometry(), left);
    EXPECT_EQ(w.Close(), 0) << w.Log();
}

// A placement file the program did not write is refused by name and the
// first size taken; one whose window would stand off every screen opens at
// its size, but where the screen has room. Either way the window closes
// with its own placement kept.
TEST(WindowUnderAManager, APlacementThatCannotBeTakenIsRefusedOrPlacedOnTheScreen) {
    const struct {
        const char* what;
        const char* file;
        const char* message;  // empty: none
        Box opens;            // left and top -1: anywhere on the screen
    } cases[] = {
        {"out of range", "1000,750,0,20000,0\r\n", "GVV30: GVV30WIN.DAT: x 20000 is out of range (-16384 to 16384); the window opens at its first size\n", {-1, -1, 1280, 960}},
        {"hostile text", "\"\x1b]0;owned\x07\",750,0\r\n", "GVV30: GVV30WIN.DAT: ", {-1, -1, 1280, 960}},
        {"off every screen", "1000,750,0,5000,5000\r\n", "", {-1, -1, 1000, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapWindow w("1506x1130", WindowManager::None);
        w.dir.WriteWorkFile("GVV30WIN.DAT", c.file);
        ASSERT_TRUE(w.Start()) << w.Log();
        const Box opened = w.Geometry();
        EXPECT_EQ(opened.width, c.opens.width) << opened;
        EXPECT_EQ(opened.height, c.opens.height) << opened;
        EXPECT_GE(opened.left, 0) << opened;  // on the 1506 x 1130 screen
        EXPECT_GE(opened.top, 0) << opened;
        EXPECT_LE(opened.left + opened.width, 1506) << opened;
        EXPECT_LE(opened.top + opened.height, 1130) << opened;
        const std::string log = ReadFile(w.dir.Root() / "program.log");
        if (*c.message)
            EXPECT_EQ(log.rfind(c.message, 0), 0u) << log;
        else
            EXPECT_EQ(log, "");
        EXPECT_EQ(log.find('\x1b'), std::string::npos) << "the file's control characters reach the terminal";
        EXPECT_EQ(w.Close(), 0) << w.Log();
        EXPECT_EQ(w.dir.ReadWorkFile("GVV30WIN.DAT"), std::to_string(opened.width) + "," + std::to_string(opened.height) +
                                                          ",0," + std::to_string(opened.left) + "," +
                                                          std::to_string(opened.top) + "\r\n");
    }
}
