// The window tests' own X server: an Xvfb of a given screen size on a free
// display number, with a window manager (openbox) when asked; pictures of
// its whole screen (xwd), the windows' geometry and closing (xdotool and
// libX11), and programs started in a window on it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

// The root window as 0xRRGGBB.
struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
// xwd's ZPixmap output (24 or 32 bits a pixel, LSB first); empty when it is not that.
ScreenPicture ParseXwd(const std::string& bytes);

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& b);

// The smallest box holding every pixel of colour rgb.
Box BoxOf(const ScreenPicture& picture, uint32_t rgb);
// The smallest box holding every pixel that is not black.
Box NonBlackBox(const ScreenPicture& picture);

enum class WindowManager {
    None,
    Openbox
};

class XvfbSession {
public:
    // screen: "WIDTHxHEIGHT". The default's 85% is 1280 x 960: the first
    // window shows the frame at twice its size.
    explicit XvfbSession(const TempDir& dir, const std::string& screen = "1506x1130",
                         WindowManager manager = WindowManager::None);
    bool Ready() const;
    // The display's name, as DISPLAY gives it (":3").
    const std::string& DisplayName() const { return m_display; }
    // Runs an X client (xdotool, xwd, ...) on the display.
    RunResult X(std::vector<std::string> args) const;
    // Starts a program in a window with --dir=the TempDir's work folder; SDL's
    // X11 and D-Bus libraries keep a few allocations until exit, which the
    // leak checker of a sanitizer build would report. environment: more
    // variables of the program's, such as "TZ=UTC" (one named again wins
    // over the one before). Its output goes to ROOT/program.log.
    std::unique_ptr<BackgroundProcess> Start(const std::string& program,
                                             const std::vector<std::string>& environment = {}) const;
    // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
    void Close(const std::string& window) const;
    ScreenPicture Picture() const;
    // Waits for a picture in which check holds; the last one taken when none did.
    ScreenPicture WaitForPicture(const std::function<bool(const ScreenPicture&)>& check) const;
    // The first window whose name matches; empty when there is none.
    std::string Window(const std::string& namePattern) const;
    // The window's inside (without the manager's frame) on the screen.
    Box WindowGeometry(const std::string& window) const;

private:
    const TempDir& m_dir;
    std::string m_display;
    std::unique_ptr<BackgroundProcess> m_server, m_manager;
};

std::string ReadFile(const std::filesystem::path& file);
