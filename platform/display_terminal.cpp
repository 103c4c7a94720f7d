// The terminal display: text modes cell for cell in 24-bit colour, graphics
// modes as half-block characters scaled to fit, keys and xterm mouse reports
// as input. The terminal is put back as it was on every way out: the
// destructor, Restore (error path) and SIGINT/SIGTERM/SIGHUP/SIGQUIT/SIGABRT.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437_text.h"
#include "platform/displays.h"
#include "platform/frame_render.h"
#include "platform/mouse.h"
#include "platform/program_error.h"
#include "platform/terminal_input.h"
#include "platform/text_screen.h"

namespace {

// Switches to the alternate screen, hides the cursor, turns on reports of every mouse move with
// SGR coordinates, then resets colours and clears. LeaveSequence undoes each of these modes, so a
// mode added here needs its counterpart there.
constexpr char EnterSequence[] = "\x1b[?1049h\x1b[?25l\x1b[?1003h\x1b[?1006h\x1b[0m\x1b[2J";
constexpr char LeaveSequence[] = "\x1b[?1003l\x1b[?1006l\x1b[0m\x1b[?25h\x1b[?1049l";
// How long a lone ESC waits for the rest of an escape sequence.
constexpr auto EscapePause = std::chrono::milliseconds(30);

// The terminal settings to put back. A signal handler can reach only static
// storage, so this one record lives there; nothing else does.
struct SavedTerminal {
    termios original{};
    // Nonzero while there is something to put back. The type is one that a signal handler may read
    // and write while the main code is interrupted.
    volatile sig_atomic_t active = 0;
};
// The constructor calls this before it installs the handlers, so the record already exists when a
// handler asks for it.
SavedTerminal& Saved() {
    static SavedTerminal saved;
    return saved;
}

// Carries on after partial writes and interrupted calls. On another error the rest of the data is
// dropped silently, since the restoring path has nobody to report to.
void WriteAll(const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Async-signal-safe: write and tcsetattr only.
void RestoreTerminal() {
    SavedTerminal& saved = Saved();
    if (!saved.active) return;
    // Cleared before the work, so a second call, such as the destructor after Restore, returns at
    // once.
    saved.active = 0;
    WriteAll(LeaveSequence, sizeof LeaveSequence - 1);
    // TCSAFLUSH also discards unread input, so mouse reports still queued do not turn up as typed
    // text in the shell.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved.original);
}

void RestoreAndReraise(int signalNumber) {
    RestoreTerminal();
    // With the default action back, the raised signal ends the process as that signal would have,
    // and the parent sees the true cause. The signal is blocked while its handler runs, so it
    // takes effect on return.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// One character cell of the terminal as drawn: a Unicode character on colours 0xRRGGBB.
struct ShownCell {
    // The defaults, a space on black, equal a cell of a freshly cleared terminal. Redraw relies on
    // this.
    char32_t character = ' ';
    uint32_t foreground = 0, background = 0;
    bool operator==(const ShownCell&) const = default;
};

// Present copies the frame and calls Redraw, which lays out a full grid of cells and sends only
// those that differ from m_shown. CollectInput redraws from the same copy after a resize, and
// HandleMouse turns terminal cells back into frame pixels with the picture position that
// LayOutGraphics stored.
class TerminalDisplay final : public Display {
public:
    TerminalDisplay();
    ~TerminalDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, Mouse& mouse, double maxWaitSeconds) override;
    void Beep() override { WriteAll("\a", 1); }
    void Restore() override;

private:
    void Redraw();
    void LayOutText(std::vector<ShownCell>& cells) const;
    void LayOutGraphics(std::vector<ShownCell>& cells);
    void LayOutMessage(std::vector<ShownCell>& cells, const std::string& message) const;
    uint32_t AverageColour(int x0, int y0, int x1, int y1) const;
    void HandleMouse(const TerminalEvent& event, Mouse& mouse) const;

    // The last frame, copied, for redrawing after a resize.
    ScreenMode m_mode = ScreenMode::Text25;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::vector<uint32_t> m_colours;  // palette as 0xRRGGBB
    std::vector<TextCell> m_cells;
    int m_textRows = 0, m_textColumns = 0;
    bool m_haveFrame = false;
    // Where the graphics picture sits in the terminal (cells).
    int m_pictureLeft = 0, m_pictureColumns = 1, m_pictureRows = 1;

    int m_columns = 0, m_rows = 0;  // terminal size at the last redraw
    // What the terminal shows now, row by row, m_columns x m_rows cells. It must change together
    // with what is written, or later redraws skip cells that are wrong.
    std::vector<ShownCell> m_shown;
    TerminalInputDecoder m_decoder;
    // When the decoder's unfinished bytes last grew; it has meaning only while
    // m_decoder.HasPending().
    std::chrono::steady_clock::time_point m_pendingSince;
};

TerminalDisplay::TerminalDisplay() {
    // Checked before anything is altered, so a throw here leaves the terminal and the signal
    // actions as they were.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw ProgramError("terminal display: standard input and output must be a terminal");
    SavedTerminal& saved = Saved();
    if (tcgetattr(STDIN_FILENO, &saved.original) != 0)
        throw ProgramError(std::string("terminal display: cannot read the terminal settings: ") + std::strerror(errno));
    termios raw = saved.original;
    // Raw input, but Ctrl-C still raises SIGINT, which restores the terminal and ends the program.
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;  // Ctrl-Z is a key: a stopped program would leave the terminal raw
    // With VMIN and VTIME both 0 a read returns at once with whatever is there. The waiting is
    // left to poll in CollectInput.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    struct sigaction action {};
    action.sa_handler = RestoreAndReraise;
    sigemptyset(&action.sa_mask);
    for (int s : HandledSignals) sigaction(s, &action, nullptr);
    // Set once the original settings are stored and the handlers installed, but before the
    // terminal changes, so a signal from here on puts everything back.
    saved.active = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    WriteAll(EnterSequence, sizeof EnterSequence - 1);
}

void TerminalDisplay::Restore() {
    RestoreTerminal();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : HandledSignals) sigaction(s, &action, nullptr);
}

void TerminalDisplay::Present(const Frame& frame) {
    m_mode = frame.mode;
    m_width = frame.width;
    m_height = frame.height;
    // The frame only points at its pixels, palette and text, so they are copied for redraws that
    // happen after this call.
    m_pixels.assign(frame.pixels.begin(), frame.pixels.end());
    m_colours.clear();
    for (const Rgb666& c : frame.palette) m_colours.push_back(Argb(c) & 0xFFFFFF);
    m_cells.clear();
    if (frame.text) {
        m_textRows = frame.text->Rows();
        m_textColumns = frame.text->Columns();
        // Cell counts rows and columns from 1 while m_cells counts from 0: with 80 columns,
        // Cell(2, 1) lands at index 80.
        for (int row = 1; row <= m_textRows; ++row)
            for (int column = 1; column <= m_textColumns; ++column) m_cells.push_back(frame.text->Cell(row, column));
    }
    m_haveFrame = true;
    Redraw();
}

void TerminalDisplay::LayOutMessage(std::vector<ShownCell>& cells, const std::string& message) const {
    for (size_t i = 0; i < message.size() && i < static_cast<size_t>(m_columns); ++i)
        cells[i] = {static_cast<char32_t>(message[i]), 0xFFFFFF, 0};
}

void TerminalDisplay::LayOutText(std::vector<ShownCell>& cells) const {
    // A text screen is shown whole or not at all; a smaller terminal gets one line naming both
    // sizes.
    if (m_columns < m_textColumns || m_rows < m_textRows) {
        LayOutMessage(cells, "Terminal too small: need " + std::to_string(m_textColumns) + "x" +
                                 std::to_string(m_textRows) + ", have " + std::to_string(m_columns) + "x" +
                                 std::to_string(m_rows));
        return;
    }
    for (int row = 0; row < m_textRows; ++row) {
        for (int column = 0; column < m_textColumns; ++column) {
            const TextCell& cell = m_cells[static_cast<size_t>(row) * m_textColumns + column];
            char32_t c = ShownUnicode(cell.character);
            // The two grids have different row lengths: with 80 text columns in a 100-column
            // terminal, row 1 starts at 80 in m_cells and at 100 in cells.
            cells[static_cast<size_t>(row) * m_columns + column] = {c, m_colours[cell.foreground & 15],
                                                                     m_colours[cell.background & 15]};
        }
    }
}

uint32_t TerminalDisplay::AverageColour(int x0, int y0, int x1, int y1) const {
    uint32_t red = 0, green = 0, blue = 0, count = 0;
    // The end coordinates are exclusive, but at least one row and one column are read. When the
    // picture is enlarged, x0 and x1 can be equal, and count would otherwise be 0 in the division
    // below.
    for (int y = y0; y < std::max(y1, y0 + 1); ++y) {
        for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
            uint32_t c = m_colours[m_pixels[static_cast<size_t>(y) * m_width + x] % m_colours.size()];
            red += c >> 16;
            green += (c >> 8) & 0xFF;
            blue += c & 0xFF;
            ++count;
        }
    }
    return (red / count) << 16 | (green / count) << 8 | (blue / count);
}

void TerminalDisplay::LayOutGraphics(std::vector<ShownCell>& cells) {
    // Each cell shows two pixels, one above the other; the picture keeps 4:3.
    int pixelRows = 2 * m_rows, pixelColumns = m_columns;
    // An 80 x 24 terminal has 80 x 48 half-cell pixels; 240 > 192, so the width shrinks to 64
    // columns. At 80 x 40 the height is the limit instead: 60 pixels, or 30 rows. The division and
    // multiplication by 2 keep the pixel rows even, two to a cell.
    if (pixelColumns * 3 > pixelRows * 4)
        pixelColumns = pixelRows * 4 / 3;
    else
        pixelRows = std::max(2, pixelColumns * 3 / 4 / 2 * 2);
    m_pictureColumns = std::max(1, pixelColumns);
    m_pictureRows = std::max(1, pixelRows / 2);
    m_pictureLeft = (m_columns - m_pictureColumns) / 2;
    // A column's end is the next column's start, so no source pixel is skipped: 640 pixels over 64
    // columns give column 3 the pixels 30 to 39.
    auto sourceX = [&](int x) { return x * m_width / m_pictureColumns; };
    auto sourceY = [&](int y) { return y * m_height / (2 * m_pictureRows); };
    for (int row = 0; row < m_pictureRows && row < m_rows; ++row) {
        for (int column = 0; column < m_pictureColumns; ++column) {
            int x0 = sourceX(column), x1 = sourceX(column + 1);
            uint32_t top = AverageColour(x0, sourceY(2 * row), x1, sourceY(2 * row + 1));
            uint32_t bottom = AverageColour(x0, sourceY(2 * row + 1), x1, sourceY(2 * row + 2));
            // The upper half block paints its top half in the foreground and leaves the bottom
            // half in the background, which gives two pixels per cell.
            cells[static_cast<size_t>(row) * m_columns + m_pictureLeft + column] = {U'\u2580', top, bottom};
        }
    }
}

void TerminalDisplay::Redraw() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        size.ws_col = 80;
        size.ws_row = 25;
    }
    std::string out;
    // Also taken on the first redraw, as the stored size starts at 0 x 0. Clearing the terminal
    // and resetting m_shown belong together.
    if (size.ws_col != m_columns || size.ws_row != m_rows) {
        m_columns = size.ws_col;
        m_rows = size.ws_row;
        m_shown.assign(static_cast<size_t>(m_columns) * m_rows, ShownCell{});
        out += "\x1b[0m\x1b[2J";  // the terminal is now blank: black, as m_shown says
    }
    // Starts blank, so cells that the layout leaves alone, such as the margins, are erased if
    // something stood there.
    std::vector<ShownCell> cells(m_shown.size());
    if (m_haveFrame) {
        if (IsTextMode(m_mode))
            LayOutText(cells);
        else if (m_columns < 2 || m_rows < 1)
            LayOutMessage(cells, "Terminal too small");
        else
            LayOutGraphics(cells);
    }
    // The impossible position and the colours beyond 24 bits match no cell, so the first changed
    // cell sends its position and both colours.
    int cursorRow = -1, cursorColumn = -1;
    uint32_t foreground = 0xFFFFFFFF, background = 0xFFFFFFFF;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            size_t i = static_cast<size_t>(row) * m_columns + column;
            if (cells[i] == m_shown[i]) continue;
            // Writing a character moves the terminal's cursor on by one, so a run of changed cells
            // needs one positioning. Terminal coordinates count from 1: row 2, column 5 is sent as
            // 3;6.
            if (row != cursorRow || column != cursorColumn)
                out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
            const ShownCell& cell = cells[i];
            if (cell.foreground != foreground) {
                foreground = cell.foreground;
                out += "\x1b[38;2;" + std::to_string(foreground >> 16) + ";" + std::to_string((foreground >> 8) & 0xFF) +
                       ";" + std::to_string(foreground & 0xFF) + "m";
            }
            if (cell.background != background) {
                background = cell.background;
                out += "\x1b[48;2;" + std::to_string(background >> 16) + ";" + std::to_string((background >> 8) & 0xFF) +
                       ";" + std::to_string(background & 0xFF) + "m";
            }
            AppendUtf8(out, cell.character);
            m_shown[i] = cell;
            cursorRow = row;
            // After the last column the terminal's cursor waits to wrap: place it anew.
            cursorColumn = column + 1 < m_columns ? column + 1 : -1;
        }
    }
    if (!out.empty()) {
        out += "\x1b[0m";
        WriteAll(out.data(), out.size());
    }
}

void TerminalDisplay::HandleMouse(const TerminalEvent& event, Mouse& mouse) const {
    // Without a frame the size is 0 x 0, and the clamps below would have an upper limit of -1.
    if (!m_haveFrame) return;
    int column = event.column - 1, row = event.row - 1;
    int x = 0, y = 0;
    if (IsTextMode(m_mode)) {
        int cellHeight = m_height / std::max(1, m_textRows);
        // Points at the middle of the character cell: column 10 gives x = 84.
        x = column * 8 + 4;
        y = row * cellHeight + cellHeight / 2;
    } else {
        // The reverse of sourceX, aimed at the cell's centre. With 640 pixels over 64 columns and
        // a left margin of 8, column 11 gives 7 * 640 / 128 = 35, the middle of pixels 30 to 39.
        x = (2 * (column - m_pictureLeft) + 1) * m_width / (2 * m_pictureColumns);
        y = (2 * row + 1) * m_height / (2 * m_pictureRows);
    }
    // Positions outside the picture move the pointer to its nearest edge.
    mouse.MoveTo(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
    mouse.SetButtons(event.buttons);
}

void TerminalDisplay::CollectInput(InputQueue& input, Mouse& mouse, double maxWaitSeconds) {
    winsize size{};
    // A resize is noticed here by comparing sizes, so it shows at the next call rather than at
    // once.
    if (m_haveFrame && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && (size.ws_col != m_columns || size.ws_row != m_rows))
        Redraw();
    auto now = std::chrono::steady_clock::now();
    // Rounded up, so that a wait shorter than a millisecond does not become 0 and make the caller
    // spin.
    int timeoutMs = static_cast<int>(std::ceil(maxWaitSeconds * 1000));
    if (m_decoder.HasPending()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_pendingSince + EscapePause - now).count();
        // Wakes in time to settle a lone ESC: 10 ms into the pause, a wait of 100 ms is cut to 20.
        // The lower limit matters because poll takes a negative timeout as waiting forever.
        timeoutMs = std::clamp(static_cast<int>(left), 0, timeoutMs);
    }
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, timeoutMs);
    std::string bytes;
    if (ready > 0) {
        char buffer[4096];
        ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            bytes.assign(buffer, static_cast<size_t>(n));
        } else if (n == 0 || (fd.revents & (POLLHUP | POLLERR))) {
            input.RequestClose();  // the terminal is gone
            return;
        }
    }
    bool hadPending = m_decoder.HasPending();
    // True when the pause has run out with nothing new read; the decoder is then told not to wait
    // for more.
    bool paused = hadPending && bytes.empty() && std::chrono::steady_clock::now() >= m_pendingSince + EscapePause;
    for (const TerminalEvent& event : m_decoder.Decode(bytes, paused)) {
        if (event.kind == TerminalEvent::Kind::Key)
            input.PushKey(event.key);
        else
            HandleMouse(event, mouse);
    }
    // The pause restarts only when bytes came in or have just become pending. Restarting it on an
    // empty wait would keep a lone ESC waiting for as long as calls come quickly.
    if (m_decoder.HasPending() && (!hadPending || !bytes.empty())) m_pendingSince = std::chrono::steady_clock::now();
}

}  // namespace

std::unique_ptr<Display> CreateTerminalDisplay() { return std::make_unique<TerminalDisplay>(); }

// Judges by the name in TERM alone and asks the terminal nothing. The rfind call from position 0
// is a prefix test, so vt100 and vt220 both count as having no mouse.
bool TerminalReportsMouse() {
    const char* term = std::getenv("TERM");
    if (term == nullptr) return false;
    std::string name = term;
    return !(name.empty() || name == "dumb" || name == "linux" || name.rfind("vt", 0) == 0);
}
