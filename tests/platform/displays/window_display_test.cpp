// The window display on a virtual X server (Xvfb): the probe program runs in
// a window, xdotool types and moves the pointer, xwd takes a picture of the
// whole screen, and the test finds the window's colours where they belong.
#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "support/run_program.h"
#include "support/wait_until.h"
#include "support/x_session.h"

namespace {

constexpr uint32_t Blue = 0x0000AA, Green = 0x00AA00, Red = 0xAA0000, Yellow = 0xFFFF55, White = 0xFFFFFF,
                   BrightCyan = 0x55FFFF, Black = 0;

// A --clock value: the local time hoursEast ahead of UTC at an instant.
std::string ClockAt(std::chrono::system_clock::time_point instant, int hoursEast) {
    const std::time_t local = std::chrono::system_clock::to_time_t(instant + std::chrono::hours(hoursEast));
    std::tm fields{};
    gmtime_r(&local, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &fields);
    return text;
}

// How many pixels of a 640 x 480 picture shown twice the size at a window's
// corner differ from a rendered PNG of it.
int PixelsDifferingFromRender(const ScreenPicture& screen, const Box& frame, const IndexedImage& render) {
    int differing = 0;
    for (int y = 0; y < render.height; ++y) {
        for (int x = 0; x < render.width; ++x) {
            const std::array<uint8_t, 3> rgb = render.palette[render.At(x, y)];
            const uint32_t colour = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
            differing += screen.At(frame.left + 2 * x, frame.top + 2 * y) != colour;
        }
    }
    return differing;
}

}  // namespace

TEST(WindowDisplay, ShowsEveryModePixelExactAtFourThirdsWithKeysPointerAndResizing) {
    TempDir dir;
    XvfbSession x(dir);
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    auto probe = x.Start(GV_PROBE_PATH);
    auto hasColour = [](uint32_t rgb) { return [rgb](const ScreenPicture& p) { return BoxOf(p, rgb).width > 0; }; };

    // The text screen: "PROBE READY" yellow on blue in row 1, 11 cells of 8 x 16 at 4:3 and twice the size.
    ScreenPicture picture = x.WaitForPicture(hasColour(Yellow));
    std::string window = x.Window("^PROBE$");
    ASSERT_FALSE(window.empty()) << ReadFile(dir.Root() / "program.log");
    Box frame = x.WindowGeometry(window);
    ASSERT_EQ(frame.width, 1280) << frame;  // 85% of the 1506 x 1130 screen at 4:3
    ASSERT_EQ(frame.height, 960) << frame;
    Box blue = BoxOf(picture, Blue);
    EXPECT_EQ(blue.left, frame.left);
    EXPECT_EQ(blue.top, frame.top);
    EXPECT_EQ(blue.width, 11 * 8 * 2);
    EXPECT_NEAR(blue.height, 16 * 2 * 1.2, 1);  // 400 rows shown as 480
    Box yellow = BoxOf(picture, Yellow);
    EXPECT_GE(yellow.left, blue.left);  // the letters stand inside their cells
    EXPECT_GT(yellow.top, blue.top);
    EXPECT_LT(yellow.top + yellow.height, blue.top + blue.height);
    EXPECT_LE(yellow.left + yellow.width, blue.left + blue.width);

    // Keys reach the program: b beeps (through SDL's dummy audio here), g shows
    // the VGA quadrants, each exactly a quarter of the window.
    x.X({"xdotool", "windowfocus", "--sync", window, "key", "b", "g"});
    // (The window sends the picture a chunk of rows at a time: wait for its last quadrant whole.)
    picture = x.WaitForPicture([](const ScreenPicture& p) { return BoxOf(p, Yellow).height == 480; });
    EXPECT_EQ(BoxOf(picture, Blue), (Box{frame.left, frame.top, 640, 480}));
    EXPECT_EQ(BoxOf(picture, Green), (Box{frame.left + 640, frame.top, 640, 480}));
    EXPECT_EQ(BoxOf(picture, Red), (Box{frame.left, frame.top + 480, 640, 480}));
    EXPECT_EQ(BoxOf(picture, Yellow), (Box{frame.left + 640, frame.top + 480, 640, 480}));

    // The pointer follows the mouse in mode pixels: window (200, 100) is pixel (100, 50), where the arrow's tip is.
    x.X({"xdotool", "mousemove", std::to_string(frame.left + 200), std::to_string(frame.top + 100)});
    // (The arrow was already shown at the pointer's first place, so wait for it at the new one.)
    picture = x.WaitForPicture([&](const ScreenPicture& p) { return p.At(frame.left + 202, frame.top + 104) == White; });
    EXPECT_EQ(picture.At(frame.left + 202, frame.top + 104), White);  // pixel (101, 52) inside the arrow
    EXPECT_EQ(picture.At(frame.left + 200, frame.top + 100), Black);  // its outline
    EXPECT_EQ(picture.At(frame.left + 240, frame.top + 100), Blue);
    // Where it stood before, the picture is whole again: all white is inside the arrow's 32 x 32 pixels.
    const Box white = BoxOf(picture, White);
    EXPECT_GE(white.left, frame.left + 200) << white;
    EXPECT_GE(white.top, frame.top + 100) << white;
    EXPECT_LE(white.left + white.width, frame.left + 232) << white;
    EXPECT_LE(white.top + white.height, frame.top + 132) << white;

    // A window of 1000 x 760: the picture fills its width at 1.5625 times
    // (1000 x 750), centred on black; the quadrants' edges fall on whole
    // window pixels, so each quadrant is its colour throughout.
    x.X({"xdotool", "windowsize", "--sync", window, "1000", "760"});
    picture = x.WaitForPicture([&](const ScreenPicture& p) { return BoxOf(p, Blue).width == 500; });
    frame = x.WindowGeometry(window);
    EXPECT_EQ(BoxOf(picture, Blue), (Box{frame.left, frame.top + 5, 500, 375})) << frame;
    EXPECT_EQ(BoxOf(picture, Yellow), (Box{frame.left + 500, frame.top + 5 + 375, 500, 375})) << frame;
    EXPECT_EQ(picture.At(frame.left + 10, frame.top + 4), Black);
    // Window pixel (469, 313) of the picture shows most of frame pixel (300, 200):
    // the arrow's tip lands there, its inside at window pixel (471, 316), which
    // shows mostly frame pixel (301, 202); nothing white is left where it was.
    x.X({"xdotool", "mousemove", std::to_string(frame.left + 469), std::to_string(frame.top + 5 + 313)});
    picture = x.WaitForPicture([&](const ScreenPicture& p) { return p.At(frame.left + 471, frame.top + 5 + 316) == White; });
    EXPECT_EQ(picture.At(frame.left + 471, frame.top + 5 + 316), White);
    EXPECT_EQ(picture.At(frame.left + 469, frame.top + 5 + 313), Black);
    EXPECT_EQ(picture.At(frame.left + 467, frame.top + 5 + 310), Blue);  // frame pixel (299, 198), before the tip
    const Box movedWhite = BoxOf(picture, White);
    EXPECT_GE(movedWhite.left, frame.left + 469) << movedWhite;
    EXPECT_GE(movedWhite.top, frame.top + 5 + 313) << movedWhite;

    // CGA: 320 x 200 shows as 320 x 240, here 3.125 times over (1000 x 750);
    // colour 1 of palette 1 is bright cyan.
    x.X({"xdotool", "key", "c"});
    picture = x.WaitForPicture(hasColour(BrightCyan));
    EXPECT_EQ(BoxOf(picture, BrightCyan), (Box{frame.left + 500, frame.top + 5, 500, 375})) << frame;

    x.X({"xdotool", "key", "q"});
    EXPECT_EQ(probe->WaitForExit(WaitDeadline), 0) << ReadFile(dir.Root() / "program.log");
}

TEST(WindowDisplay, GVV30ShowsItsMainMenuAndClosingTheWindowSavesAndEnds) {
    TempDir dir;
    XvfbSession x(dir);
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    auto program = x.Start(GV_GVV30_PATH);
    // The program starts on the map (in its own palette, mostly blue and green:
    // wait until a quarter of the window's 1280 x 960 is not black); ESC leads
    // to the main menu: its title in light red, the settings in light cyan,
    // the prompt in yellow.
    const auto mapShown = [](const ScreenPicture& p) {
        return std::count_if(p.rgb.begin(), p.rgb.end(), [](uint32_t c) { return c != Black; }) > 1280 * 960 / 4;
    };
    ASSERT_TRUE(mapShown(x.WaitForPicture(mapShown))) << ReadFile(dir.Root() / "program.log");
    std::string window = x.Window("^GVV30$");
    ASSERT_FALSE(window.empty()) << ReadFile(dir.Root() / "program.log");
    // C on the map turns the cities off: a change to save.
    x.X({"xdotool", "windowfocus", "--sync", window, "key", "c", "Escape"});
    ScreenPicture picture = x.WaitForPicture([&](const ScreenPicture& p) {
        return !mapShown(p) && BoxOf(p, 0xFF5555).width > 0 && BoxOf(p, Yellow).width > 0;
    });
    Box frame = x.WindowGeometry(window);
    Box title = BoxOf(picture, 0xFF5555), settings = BoxOf(picture, BrightCyan), prompt = BoxOf(picture, Yellow);
    EXPECT_GT(title.width, 0);
    EXPECT_GE(title.top, frame.top);                      // in row 1: 16 rows shown 2.4 times as tall
    EXPECT_LE(title.top + title.height, frame.top + 39);  // (16 rows shown 2.4 times as tall)
    EXPECT_GT(settings.top, title.top + title.height);
    EXPECT_GT(prompt.top, settings.top);
    EXPECT_FALSE(dir.WorkFileExists("GVV30.DAT"));

    x.Close(window);
    EXPECT_EQ(program->WaitForExit(WaitDeadline), 0) << ReadFile(dir.Root() / "program.log");
    ASSERT_TRUE(dir.WorkFileExists("GVV30.DAT"));                             // saved, as the quit sequence does
    EXPECT_THAT(dir.ReadWorkFile("GVV30.DAT"), testing::EndsWith(",0\r\n"));  // cities off
}

// SIGTERM, SIGHUP and SIGINT end GVV30 in its window as closing the window
// does: what the user changed on the map (the zone lines turned off, which
// the map saves only when the program ends) is saved, and the program ends
// by the signal.
TEST(WindowDisplay, GVV30SavesWhatTheUserChangedOnEndingSignals) {
    const struct {
        const char* how;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,0\n");
        XvfbSession x(dir);
        ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
        auto program = x.Start(GV_GVV30_PATH);
        x.WaitForPicture([](const ScreenPicture& p) {
            return std::count_if(p.rgb.begin(), p.rgb.end(), [](uint32_t colour) { return colour != Black; }) > 1280 * 960 / 4;
        });
        const std::string window = x.Window("^GVV30$");
        ASSERT_FALSE(window.empty()) << ReadFile(dir.Root() / "program.log");
        x.X({"xdotool", "windowfocus", "--sync", window, "key", "t", "Escape"});
        // The main menu's title and prompt: both keys were taken.
        x.WaitForPicture([](const ScreenPicture& p) { return BoxOf(p, 0xFF5555).width > 0 && BoxOf(p, Yellow).width > 0; });
        ::kill(program->Pid(), c.signal);
        EXPECT_EQ(program->WaitForExit(std::chrono::seconds(10)), 128 + c.signal) << ReadFile(dir.Root() / "program.log");
        EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT"), "5,41.5,81.7,41,30,81,42,0,0,8,0,1,1,0\r\n");
    }
}

TEST(WindowDisplay, OnAUtcMachineTheMapIsThatOfTheObserversLocalTime) {
    // The shipped settings are Cleveland's, zone 5 standard time: on a machine
    // whose own time is UTC the window shows what a headless render of UTC
    // minus five hours draws (the turn of the map, the Sun over the place
    // where it stands overhead, both panel clocks), pixel for pixel.
    TempDir dir;
    XvfbSession x(dir);
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    // The map turns with the minute it was drawn in: start early in a minute,
    // so that the picture is taken in the same one.
    const auto secondOfMinute = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch()) %
                                std::chrono::minutes(1);
    if (secondOfMinute > std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::minutes(1) - secondOfMinute + std::chrono::seconds(1));
    auto program = x.Start(GV_GVV30_PATH, {"TZ=UTC"});
    x.WaitForPicture([](const ScreenPicture& p) {
        return std::count_if(p.rgb.begin(), p.rgb.end(), [](uint32_t c) { return c != Black; }) > 1280 * 960 / 4;
    });
    const std::string window = x.Window("^GVV30$");
    ASSERT_FALSE(window.empty()) << ReadFile(dir.Root() / "program.log");
    const Box frame = x.WindowGeometry(window);
    ASSERT_EQ(frame.width, 1280) << frame;

    // The picture shows the second of its taking, or the one before while
    // the window catches up: one of the renders matches.
    const std::filesystem::path renderDir = dir.Root() / "render";
    std::filesystem::create_directories(renderDir);
    const auto before = std::chrono::system_clock::now();
    const ScreenPicture picture = x.Picture();
    const auto after = std::chrono::system_clock::now();
    int fewestDiffering = 640 * 480;
    for (const auto instant : {before - std::chrono::seconds(1), before, after}) {
        const RunResult render = RunProcess(GV_GVV30_PATH,
                                            {"--dir=" + renderDir.string(), "--clock=" + ClockAt(instant, -5),
                                             "--render=" + (dir.Root() / "render.png").string(), "--scale=1"},
                                            dir.Root());
        ASSERT_EQ(render.exitStatus, 0) << render.errors;
        fewestDiffering =
            std::min(fewestDiffering, PixelsDifferingFromRender(picture, frame, ReadIndexedPng(dir.Root() / "render.png")));
    }
    EXPECT_EQ(fewestDiffering, 0);
    x.Close(window);
    EXPECT_EQ(program->WaitForExit(WaitDeadline), 0) << ReadFile(dir.Root() / "program.log");
}

// A beep where the sound library finds no device (its configuration file
// missing): what the library prints about it stays off the terminal, the
// program's own message does not.
TEST(WindowDisplay, ABeepWithoutASoundDeviceLeavesTheTerminalToTheProgramsOwnMessages) {
    TempDir dir;
    XvfbSession x(dir);
    ASSERT_TRUE(x.Ready()) << ReadFile(dir.Root() / "xvfb.log");
    auto probe = x.Start(GV_PROBE_PATH,  // the real sound driver instead of the silent one
                         {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + (dir.Root() / "no-sound.conf").string()});
    x.WaitForPicture([](const ScreenPicture& p) { return BoxOf(p, Yellow).width > 0; });
    const std::string window = x.Window("^PROBE$");
    ASSERT_FALSE(window.empty()) << ReadFile(dir.Root() / "program.log");
    x.X({"xdotool", "windowfocus", "--sync", window, "key", "b"});
    x.X({"xdotool", "windowfocus", "--sync", window, "key", "b", "e"});  // the second beep, then the error path
    EXPECT_EQ(probe->WaitForExit(std::chrono::seconds(10)), 1);
    EXPECT_EQ(ReadFile(dir.Root() / "program.log"), "PROBE: PROBE.DAT: the probe's error path\n");
}
