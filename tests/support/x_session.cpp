// The window tests' own X server (see x_session.h).
#include "support/x_session.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/wait_until.h"

namespace {

// Runs programs in windows on a private Xvfb server and reads back what its screen shows. The
// constructor starts the server, learns the display number from its log and, if asked, starts a
// window manager; later commands and programs get that display through env. A screen check goes
// from an xwd dump through ParseXwd to a ScreenPicture, which the box functions measure. The
// constructor does not report a wait that ran out, so Ready() tells whether the session can be
// used.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Asks a window to close as a window manager does, through libX11 from Python's ctypes.
constexpr const char* CloseScript = R"(import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
e = ClientMessage(type=33, display=d, window=int(sys.argv[1]), format=32)
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
)";
;

}  // namespace

ScreenPicture ParseXwd(const std::string& bytes) {
    ScreenPicture picture;
    // The fixed part of an xwd header is 25 fields of four bytes. Anything shorter, such as the
    // output of a failed xwd, gives an empty picture.
    if (bytes.size() < 100) return picture;
    auto field = [&](int index) { return BigEndian32(bytes, 4 * static_cast<size_t>(index)); };
    uint32_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    picture.width = static_cast<int>(field(4));
    picture.height = static_cast<int>(field(5));
    // The pixels follow the header and a colour map of 12-byte entries: a 160-byte header with 256
    // colours puts them at 160 + 3072 = 3232.
    size_t bytesPerPixel = bitsPerPixel / 8, start = headerSize + 12 * static_cast<size_t>(colours);
    // Field 7 is the byte order, 0 for least significant first. The length test turns a dump cut
    // short into an empty picture as well.
    if (field(7) != 0 || bytesPerPixel < 3 || bytes.size() < start + bytesPerLine * static_cast<size_t>(picture.height))
        return {};  // only the LSB-first true-colour layout of Xvfb is read
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Rows are bytesPerLine apart, not width times pixel size, since a row may be padded.
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + y * bytesPerLine + x * bytesPerPixel);
            // The bytes come blue, green, red: FF 80 00 becomes 0x0080FF.
            picture.rgb[static_cast<size_t>(y) * picture.width + x] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        }
    }
    return picture;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
}

namespace {

// The smallest box holding every pixel for which holds(colour).
template <typename Holds>
Box BoxWhere(const ScreenPicture& picture, Holds holds) {
    // The edges start inside out, so the first match sets all four; right stays -1 when nothing
    // matches.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!holds(picture.At(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both edges are inclusive, hence the + 1: left 10 and right 19 make a width of 10.
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

Box BoxOf(const ScreenPicture& picture, uint32_t rgb) {
    return BoxWhere(picture, [rgb](uint32_t colour) { return colour == rgb; });
}

// Counts any colour but pure black, so black margins of a window are left out of the box.
Box NonBlackBox(const ScreenPicture& picture) {
    return BoxWhere(picture, [](uint32_t colour) { return colour != 0; });
}

XvfbSession::XvfbSession(const TempDir& dir, const std::string& screen, WindowManager manager) : m_dir(dir) {
    // Xvfb picks a free display number itself and writes it to its output (-displayfd 1).
    const std::filesystem::path log = dir.Root() / "xvfb.log";
    // screen is only the size, such as "800x600"; the depth of 24 added here gives the true-colour
    // pixels ParseXwd expects.
    m_server = std::make_unique<BackgroundProcess>(
        "/usr/bin/env",
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp"},
        dir.Root(), log);
    // The log holds the server's messages too, so only a line made of digits alone is taken as the
    // display number. The file is opened anew on each poll to see what was added.
    WaitUntil([&] {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) m_display = ":" + line;
        return !m_display.empty();
    });
    // A known display number is not enough: this waits until the server answers a client. Ready()
    // is asked again below because the wait may have run out, and then no manager is started.
    WaitUntil([&] { return Ready(); });
    if (manager == WindowManager::None || !Ready()) return;
    // The manager's own files in the test's folder, never the user's.
    const std::string home = (dir.Root() / "wm-home").string();
    m_manager = std::make_unique<BackgroundProcess>(
        "/usr/bin/env",
        std::vector<std::string>{"DISPLAY=" + m_display, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                 "XDG_CACHE_HOME=" + home + "/cache", "openbox"},
        dir.Root(), dir.Root() / "openbox.log");
    // A manager that has taken the screen names itself on the root window.
    WaitUntil([&] { return X({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).output.find("window id") != std::string::npos; });
}

// The display is tested first, so no command runs with an empty DISPLAY.
bool XvfbSession::Ready() const { return !m_display.empty() && X({"xdotool", "getdisplaygeometry"}).exitStatus == 0; }

RunResult XvfbSession::X(std::vector<std::string> args) const {
    // env sets the display for this one command, and the test's own environment stays as it is.
    args.insert(args.begin(), "DISPLAY=" + m_display);
    return RunProcess("/usr/bin/env", args, m_dir.Root());
}

std::unique_ptr<BackgroundProcess> XvfbSession::Start(const std::string& program,
                                                      const std::vector<std::string>& environment) const {
    std::vector<std::string> args{"DISPLAY=" + m_display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    // The caller's settings come after the defaults, so they win when both name the same variable.
    // The program must follow them all, since env runs the first argument that is not an
    // assignment.
    args.insert(args.end(), environment.begin(), environment.end());
    args.insert(args.end(), {program, "--display=window", "--dir=" + m_dir.WorkDir().string()});
    // env replaces itself with the program, so the process id stays the same and signals reach the
    // program itself.
    return std::make_unique<BackgroundProcess>("/usr/bin/env", args, m_dir.Root(), m_dir.Root() / "program.log");
}

void XvfbSession::Close(const std::string& window) const {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python reads it. The window id must be decimal, as Window() returns it, because the
    // script parses it with int().
    std::ofstream(m_dir.Root() / "close.py") << CloseScript;
    X({"python3", (m_dir.Root() / "close.py").string(), window});
}

ScreenPicture XvfbSession::Picture() const { return ParseXwd(X({"xwd", "-root", "-silent"}).output); }

ScreenPicture XvfbSession::WaitForPicture(const std::function<bool(const ScreenPicture&)>& check) const {
    ScreenPicture picture;
    WaitUntil([&] {
        picture = Picture();
        // check never sees an empty picture. If the deadline passes, the last picture is returned
        // although it did not pass, so a caller has to test the result.
        return !picture.rgb.empty() && check(picture);
    });
    return picture;
}

std::string XvfbSession::Window(const std::string& namePattern) const {
    std::string id = X({"xdotool", "search", "--name", namePattern}).output;
    // Takes the first id when several windows match; with no match the string is empty.
    return id.substr(0, id.find('\n'));
}

Box XvfbSession::WindowGeometry(const std::string& window) const {
    std::istringstream lines(X({"xwininfo", "-id", window}).output);
    Box box;
    // Reads what follows the colon, and stoi skips the spaces: "  Width: 640" gives 640.
    const auto number = [](const std::string& line) { return std::stoi(line.substr(line.find(':') + 1)); };
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Absolute upper-left X:") != std::string::npos) box.left = number(line);
        if (line.find("Absolute upper-left Y:") != std::string::npos) box.top = number(line);
        if (line.find("  Width:") != std::string::npos) box.width = number(line);
        if (line.find("  Height:") != std::string::npos) box.height = number(line);
    }
    // A value xwininfo did not print leaves its field at Box's default.
    return box;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
