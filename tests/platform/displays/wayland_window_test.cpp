// The window display on Wayland: SDL's Wayland driver in a compositor of the
// test's own. weston runs with its X11 backend in a window on the test's
// Xvfb, because its headless backend offers no seat, without which SDL
// 2.26's Wayland driver fails as it starts; so xdotool's keys and pointer
// on the X server reach the program through the compositor, and xwd takes
// the compositor's picture. Closing is the compositor quitting, which takes
// the window with it.
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/run_program.h"
#include "support/wait_until.h"
#include "support/x_session.h"

namespace {

constexpr uint32_t Blue = 0x0000AA, Green = 0x00AA00, Yellow = 0xFFFF55, White = 0xFFFFFF;

bool WestonInstalled() { return RunProcess("/usr/bin/env", {"weston", "--version"}, ".").exitStatus == 0; }

// weston in a window of widthxheight points on the X server, each point
// scale pixels, with a runtime folder of its own (mode 0700), no panel and
// a black background, so that only the program's window shows on it.
class WestonSession {
public:
    WestonSession(const TempDir& dir, const XvfbSession& x, int width, int height, int scale)
        : m_dir(dir), m_x(x), m_runtime(dir.Root() / ("runtime-" + std::to_string(++s_sessions))) {
        std::filesystem::create_directory(m_runtime);
        ::chmod(m_runtime.c_str(), 0700);
        std::ofstream(dir.Root() / "weston.ini") << "[shell]\npanel-position=none\nbackground-color=0xff000000\n";
        m_compositor = std::make_unique<BackgroundProcess>(
            "/usr/bin/env",
            std::vector<std::string>{"DISPLAY=" + x.DisplayName(), "XDG_RUNTIME_DIR=" + m_runtime.string(), "weston",
                                     "--config=" + (dir.Root() / "weston.ini").string(), "--backend=x11-backend.so",
                                     "--use-pixman", "--socket=" + SocketName, "--width=" + std::to_string(width),
                                     "--height=" + std::to_string(height), "--scale=" + std::to_string(scale)},
            dir.Root(), dir.Root() / "weston.log");
        WaitUntil([&] { return Ready(); });
    }
    bool Ready() const {
        return std::filesystem::exists(m_runtime / SocketName) && !Window().empty();
    }
    // The program in a window on the compositor, through SDL's Wayland driver
    // (no X display named, so none can be taken instead).
    std::unique_ptr<BackgroundProcess> Start(const std::string& program) const {
        return std::make_unique<BackgroundProcess>(
            "/usr/bin/env",
            std::vector<std::string>{"-u", "DISPLAY", "XDG_RUNTIME_DIR=" + m_runtime.string(), "WAYLAND_DISPLAY=" + SocketName,
                                     "SDL_VIDEODRIVER=wayland", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                     program, "--display=window", "--dir=" + m_dir.WorkDir().string()},
            m_dir.Root(), m_dir.Root() / "program.log");
    }
    // Keys typed into the compositor's window, which hands them to the focused window.
    void Keys(const std::vector<std::string>& keys) const {
        std::vector<std::string> args{"xdotool", "key", "--window", Window()};
        args.insert(args.end(), keys.begin(), keys.end());
        x().X(args);
    }
    // The compositor quits, closing every window on it.
    void Quit() { m_compositor.reset(); }
    std::string Log() const { return ReadFile(m_dir.Root() / "weston.log") + ReadFile(m_dir.Root() / "program.log"); }

private:
    const XvfbSession& x() const { return m_x; }
    // The compositor's X window (named by its class: its name is only in _NET_WM_NAME).
    std::string Window() const {
        const std::string id = x().X({"xdotool", "search", "--class", "Weston Compositor"}).output;
        return id.substr(0, id.find('\n'));
    }
    static inline const std::string SocketName = "gv-wayland";
    static inline int s_sessions = 0;
    const TempDir& m_dir;
    const XvfbSession& m_x;
    std::filesystem::path m_runtime;
    std::unique_ptr<BackgroundProcess> m_compositor;
};

}  // namespace

TEST(WaylandWindow, TheProbeShowsItsPictureAndTakesKeysAndThePointer) {
    if (!WestonInstalled()) GTEST_SKIP() << "weston is not installed: no Wayland compositor to run the window in";
    TempDir dir;
    XvfbSession x(dir, "1280x1024");
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    WestonSession weston(dir, x, 1024, 768, 1);
    ASSERT_TRUE(weston.Ready()) << weston.Log();
    auto probe = weston.Start(GV_PROBE_PATH);
    // The first window: 85% of the 1024 x 768 output at 4:3, 868 x 651.
    x.WaitForPicture([](const ScreenPicture& p) { return BoxOf(p, Yellow).width > 0; });
    weston.Keys({"g"});
    const ScreenPicture quadrants = x.WaitForPicture([](const ScreenPicture& p) {
        return BoxOf(p, Yellow).width > 400 && BoxOf(p, Blue).width > 400;
    });
    const Box blue = BoxOf(quadrants, Blue), green = BoxOf(quadrants, Green), yellow = BoxOf(quadrants, Yellow);
    EXPECT_EQ(blue.width, 434) << blue;
    EXPECT_NEAR(blue.height, 325, 1) << blue;
    EXPECT_EQ(green.left, blue.left + blue.width) << green;
    EXPECT_EQ(yellow.left, green.left) << yellow;
    EXPECT_NEAR(yellow.top, blue.top + 326, 1) << yellow;

    // The pointer, moved into the blue quadrant, is drawn there, its tip (of
    // the outline, black) where the pointer is, its white inside just below
    // and right of it; the compositor's own pointer is hidden over the window.
    // (The compositor takes the pointer's moves once it has entered its window.)
    x.X({"xdotool", "mousemove", "1270", "1010"});
    x.X({"xdotool", "mousemove", std::to_string(blue.left + 100), std::to_string(blue.top + 100)});
    const ScreenPicture pointed = x.WaitForPicture([&](const ScreenPicture& p) {
        const Box white = BoxOf(p, White);
        return white.width > 0 && white.left > blue.left + 100 && white.left < blue.left + 110;
    });
    const Box white = BoxOf(pointed, White);
    EXPECT_GT(white.left, blue.left + 100) << white;
    EXPECT_GT(white.top, blue.top + 100) << white;
    EXPECT_LE(white.left + white.width, blue.left + 100 + 22) << white;  // 16 frame pixels, 1.36 times
    EXPECT_EQ(pointed.At(blue.left + 100, blue.top + 100), 0u);

    weston.Keys({"q"});
    EXPECT_EQ(probe->WaitForExit(WaitDeadline), 0) << weston.Log();
}

// Closed by its compositor, GVV30 saves what the user changed and ends with
// status 0; its full screen is kept and comes back in the next run, and
// leaving it returns to the window's size.
TEST(WaylandWindow, GVV30ClosedByItsCompositorSavesAndComesBackFullScreen) {
    if (!WestonInstalled()) GTEST_SKIP() << "weston is not installed: no Wayland compositor to run the window in";
    TempDir dir;
    XvfbSession x(dir, "1280x1024");
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    const auto mapShown = [](const ScreenPicture& p) {
        return std::count_if(p.rgb.begin(), p.rgb.end(), [](uint32_t c) { return c != 0; }) > 868 * 651 / 2;
    };
    {
        WestonSession weston(dir, x, 1024, 768, 1);
        ASSERT_TRUE(weston.Ready()) << weston.Log();
        auto program = weston.Start(GV_GVV30_PATH);
        x.WaitForPicture(mapShown);
        weston.Keys({"c", "F11"});  // the cities off, full screen
        const ScreenPicture full = x.WaitForPicture([](const ScreenPicture& p) { return NonBlackBox(p).height >= 730; });
        EXPECT_GE(NonBlackBox(full).height, 730) << NonBlackBox(full);
        weston.Quit();
        EXPECT_EQ(program->WaitForExit(WaitDeadline), 0) << weston.Log();
    }
    EXPECT_EQ(dir.ReadWorkFile("GVV30WIN.DAT"), "868,651,1\r\n");                                         // no position on Wayland
    EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT").substr(dir.ReadWorkFile("GVV30.DAT").size() - 4), ",0\r\n");  // cities off

    WestonSession weston(dir, x, 1024, 768, 1);
    ASSERT_TRUE(weston.Ready()) << weston.Log();
    auto program = weston.Start(GV_GVV30_PATH);
    const ScreenPicture again = x.WaitForPicture([](const ScreenPicture& p) { return NonBlackBox(p).height >= 730; });
    EXPECT_GE(NonBlackBox(again).height, 730) << NonBlackBox(again);
    weston.Keys({"F11"});
    weston.Quit();
    EXPECT_EQ(program->WaitForExit(WaitDeadline), 0) << weston.Log();
    EXPECT_EQ(dir.ReadWorkFile("GVV30WIN.DAT"), "868,651,0\r\n");
}
