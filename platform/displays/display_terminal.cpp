// The terminal display: text modes cell for cell (in a window of rows when
// the terminal is shorter than the screen), graphics modes as real pixels
// where the terminal shows images, else as half-block characters scaled to
// fit, with the picture's text as real characters, and keys and xterm mouse
// reports as input. terminal_session.cpp takes the
// terminal and gives it back on every way out.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/program_error.h"
#include "platform/displays/argb_colours.h"
#include "platform/displays/displays.h"
#include "platform/displays/ending_signals.h"
#include "platform/displays/sixel_image.h"
#include "platform/displays/terminal_capabilities.h"
#include "platform/displays/terminal_colour.h"
#include "platform/displays/terminal_cursor.h"
#include "platform/displays/terminal_graphics_probe.h"
#include "platform/displays/terminal_input.h"
#include "platform/displays/terminal_layout.h"
#include "platform/displays/terminal_pixels.h"
#include "platform/displays/terminal_session.h"
#include "platform/displays/terminal_size_sign.h"
#include "platform/displays/terminal_writer.h"

namespace {

// How long a lone ESC waits for the rest of an escape sequence.
constexpr auto EscapePause = std::chrono::milliseconds(30);
// Rows one turn of the mouse wheel scrolls.
constexpr int WheelRows = 3;
// How long the start waits for the terminal to tell what graphics it shows;
// an answer that comes later still counts.
constexpr auto GraphicsAnswerWait = std::chrono::milliseconds(300);

// What this terminal can do; a terminal that cannot show the display is
// refused before anything is written to it.
TerminalCapabilities CapabilitiesOrRefusal() {
    Result<TerminalCapabilities> capabilities = CapabilitiesOfThisTerminal();
    if (!capabilities.HasValue()) throw ProgramError(capabilities.Reason(), 2);
    return std::move(capabilities).Value();
}

class TerminalDisplay final : public Display {
public:
    TerminalDisplay(const TerminalCapabilities& capabilities, TerminalImages images) : m_writer(capabilities.colours) {
        EnterTerminalSession(capabilities);
        if (images == TerminalImages::WhereShown) AskForGraphics();
    }
    ~TerminalDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, double maxWaitSeconds) override;
    void Beep() override { WriteToTerminal("\a", 1); }
    void Restore() override { LeaveTerminalSession(); }

private:
    void AskForGraphics();
    void TakeAnswer(const std::string& answer);
    // The cell size in pixels where the terminal shows images, else unknown.
    CellPixels PixelCell(const winsize& size) const;
    void Redraw();
    bool ScrollsTheText(const TerminalEvent& event);
    // The sign that the terminal is too small stands instead of the screen.
    bool ScreenHidden() const {
        return m_haveFrame && TooSmallSign(m_picture.mode, m_picture.textColumns, m_writer.Columns(), m_writer.Rows());
    }
    void HandleMouse(const TerminalEvent& event, InputQueue& input) const;

    // The last frame, copied, for redrawing after a resize.
    TerminalPicture m_picture;
    bool m_haveFrame = false;
    int m_scroll = 0;  // text modes: how far the user scrolled the window of rows
    TerminalLayoutCache m_layout;
    TerminalWriter m_writer;                 // what the terminal shows, and its size at the last redraw
    std::optional<TextCursor> m_textCursor;  // of the last frame
    TerminalCursor m_cursor;
    std::string m_out;  // the bytes Redraw writes, kept from one redraw to the next
    TerminalInputDecoder m_decoder;
    std::chrono::steady_clock::time_point m_pendingSince;
    TerminalGraphicsProbe m_probe;
    TerminalPixels m_pixels{TerminalGraphics::None};
    bool m_shownAsPixels = false;              // the last redraw showed the picture as images
    std::vector<TerminalEvent> m_earlyEvents;  // what was typed while the start waited for the terminal
};

// Asks the terminal what graphics it shows and waits a moment for the
// answer; keys typed meanwhile are kept for the first CollectInput.
void TerminalDisplay::AskForGraphics() {
    const std::string_view query = TerminalGraphicsQuery();
    WriteToTerminal(query.data(), query.size());
    const auto deadline = std::chrono::steady_clock::now() + GraphicsAnswerWait;
    while (!m_probe.Answered()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) return;
        char buffer[512];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) return;
        for (TerminalEvent& event : m_decoder.Decode(std::string(buffer, static_cast<size_t>(n)), false)) {
            if (event.kind == TerminalEvent::Kind::Answer) TakeAnswer(event.answer);
            else m_earlyEvents.push_back(std::move(event));
        }
    }
}

void TerminalDisplay::TakeAnswer(const std::string& answer) {
    m_probe.TakeAnswer(answer);
    if (m_probe.Graphics() == m_pixels.Graphics()) return;
    m_pixels.Use(m_probe.Graphics(), m_probe.Graphics() == TerminalGraphics::Sixel ? m_probe.LargestSixelWidth() : 0);
    if (m_haveFrame) Redraw();
}

CellPixels TerminalDisplay::PixelCell(const winsize& size) const {
    if (m_pixels.Graphics() == TerminalGraphics::None) return {};
    CellPixels cell = m_probe.Cell(size.ws_col, size.ws_row);
    if (size.ws_xpixel > 0 && size.ws_ypixel > 0) cell = {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
    return cell.height >= SixelBandRows ? cell : CellPixels{};
}

void TerminalDisplay::Present(const Frame& frame) {
    if (frame.mode != m_picture.mode) m_scroll = 0;
    // Only the pixels (and their overlay marks) that the machine rendered anew are copied, and marked for the layout.
    const size_t rows = static_cast<size_t>(std::max(frame.height, 0));
    if (m_picture.pixels.size() != frame.pixels.size() || m_picture.height != frame.height || frame.changed.size() != rows ||
        m_picture.overlays.size() != frame.overlays.size()) {
        m_picture.pixels.assign(frame.pixels.begin(), frame.pixels.end());
        m_picture.overlays.assign(frame.overlays.begin(), frame.overlays.end());
        m_layout.MarkAllChanged(static_cast<int>(rows), frame.width);
    } else {
        for (size_t row = 0; row < rows; ++row) {
            const RowSpan span = frame.changed[row];
            if (span.Empty()) continue;
            const size_t start = row * static_cast<size_t>(frame.width);
            std::copy(frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.x),
                      frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.Right()),
                      m_picture.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.x));
            if (!frame.overlays.empty())
                std::copy(frame.overlays.begin() + static_cast<std::ptrdiff_t>(start + span.x),
                          frame.overlays.begin() + static_cast<std::ptrdiff_t>(start + span.Right()),
                          m_picture.overlays.begin() + static_cast<std::ptrdiff_t>(start + span.x));
            m_layout.MarkChanged(static_cast<int>(row), span);
        }
    }
    m_picture.mode = frame.mode;
    m_picture.width = frame.width;
    m_picture.height = frame.height;
    // Every byte value has its colour (the palette's, taken modulo its
    // size), so that averaging the picture needs no division per pixel.
    std::vector<uint32_t>& colours = m_picture.colours;
    colours.assign(256, 0);
    for (size_t i = 0; i < colours.size() && !frame.palette.empty(); ++i)
        colours[i] = Argb(frame.palette[i % frame.palette.size()]) & 0xFFFFFF;
    m_picture.cells.clear();
    m_textCursor.reset();
    if (frame.text) {
        m_picture.labels.clear();
        m_picture.textRows = frame.text->rows;
        m_picture.textColumns = frame.text->columns;
        m_picture.cursorRow = frame.text->cursorRow;
        m_picture.cells.assign(frame.text->cells.begin(), frame.text->cells.end());
        m_textCursor = frame.text->cursor;
    } else {
        m_picture.labels = NotedLabels(frame.glyphs, frame, m_picture.labels, m_layout.ChangedSpans());
    }
    m_pixels.TakeChanges(frame);
    m_haveFrame = true;
    // A shown pointer follows the mouse: every move is reported while it shows.
    SetTerminalMouse(frame.pointer ? TerminalMouse::AnyMotion : TerminalMouse::Buttons);
    Redraw();
}

void TerminalDisplay::Redraw() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    m_out.clear();
    // The sign that the terminal is too small stands instead of a picture,
    // which would be misread squeezed smaller, until the terminal grows.
    const std::optional<std::string> sign =
        IsTextMode(m_picture.mode) ? std::nullopt : TooSmallSign(m_picture.mode, m_picture.textColumns, size.ws_col, size.ws_row);
    // Between images and characters the terminal is drawn anew, whole.
    const CellPixels cell = PixelCell(size);
    const bool asPixels = !sign && !IsTextMode(m_picture.mode) && cell.Known();
    if (asPixels != m_shownAsPixels) {
        if (m_shownAsPixels) m_pixels.Clear(m_out);
        m_writer.Forget();
        m_shownAsPixels = asPixels;
    }
    if (m_writer.Resize(size.ws_col, size.ws_row, m_out)) {
        m_layout.Forget();
        m_pixels.Forget();
    }
    if (asPixels) {
        m_pixels.Show(m_picture, m_writer.Columns(), m_writer.Rows(), cell, m_out);
        m_cursor.Follow(std::nullopt, TextViewport{}, m_writer.Columns(), m_out);  // no prompt is shown over images
        if (!m_out.empty()) WriteToTerminal(m_out.data(), m_out.size());
        return;
    }
    if (sign) {
        m_layout.Forget();
        m_writer.Show(SignAlone(*sign, m_writer.Columns(), m_writer.Rows()), std::vector<uint8_t>(static_cast<size_t>(m_writer.Rows()), 1),
                      m_out);
        m_cursor.Follow(std::nullopt, TextViewport{}, m_writer.Columns(), m_out);
    } else {
        const TerminalLayout& layout = m_layout.LayOut(m_picture, m_writer.Columns(), m_writer.Rows(), m_scroll);
        if (IsTextMode(m_picture.mode)) m_scroll = layout.view.scroll;
        // Most rows are as shown (an idle map changes two or three a second).
        m_writer.Show(layout.cells, m_layout.RowsLaidOut(), m_out);
        m_cursor.Follow(m_textCursor, layout.view, m_writer.Columns(), m_out);
    }
    if (!m_out.empty()) {
        m_out += "\x1b[0m";
        WriteToTerminal(m_out.data(), m_out.size());
    }
}

// Keys and wheel turns that move the window of a text screen taller than the
// terminal. No text screen reads the arrows, so they always scroll; the paging
// keys only with Shift, or in the 43-row mode, where no screen pages.
bool TerminalDisplay::ScrollsTheText(const TerminalEvent& event) {
    const TextViewport& view = m_layout.Layout().view;
    if (!m_haveFrame || !IsTextMode(m_picture.mode) || view.signRow < 0) return false;
    const int page = std::max(1, view.windowRows - 1);
    const bool paging = event.shifted || m_picture.mode == ScreenMode::Text43;
    int step = 0;
    if (event.kind == TerminalEvent::Kind::WheelUp) step = -WheelRows;
    else if (event.kind == TerminalEvent::Kind::WheelDown) step = WheelRows;
    else if (event.kind != TerminalEvent::Kind::Key) return false;
    else if (event.key.IsScan(Scan::Up)) step = -1;
    else if (event.key.IsScan(Scan::Down)) step = 1;
    else if (paging && event.key.IsScan(Scan::PgUp)) step = -page;
    else if (paging && event.key.IsScan(Scan::PgDn)) step = page;
    else if (paging && event.key.IsScan(Scan::Home)) step = -m_picture.textRows;
    else if (paging && event.key.IsScan(Scan::End)) step = m_picture.textRows;
    else return false;
    m_scroll = std::clamp(m_scroll + step, 0, m_picture.textRows);
    Redraw();
    return true;
}

void TerminalDisplay::HandleMouse(const TerminalEvent& event, InputQueue& input) const {
    if (!m_haveFrame || event.column > m_writer.Columns() || event.row > m_writer.Rows()) return;
    const TerminalLayout& layout = m_layout.Layout();
    const PicturePlace& place = m_shownAsPixels ? m_pixels.Place() : layout.place;
    const int column = event.column - 1 - place.left, row = event.row - 1;  // both within the terminal now
    const int width = m_picture.width, height = m_picture.height;
    int x = 0, y = 0;
    if (IsTextMode(m_picture.mode)) {
        const std::vector<int>& shownRows = layout.view.shownRows;
        const int screenRow = row < static_cast<int>(shownRows.size()) ? shownRows[static_cast<size_t>(row)] : 0;
        if (column < 0 || column >= m_picture.textColumns || screenRow == 0) return;
        const int cellHeight = height / std::max(1, m_picture.textRows);
        x = column * 8 + 4;
        y = (screenRow - 1) * cellHeight + cellHeight / 2;
    } else {
        if (column < 0 || column >= place.columns || row >= place.rows) return;
        x = (2 * column + 1) * width / (2 * place.columns);
        y = (2 * row + 1) * height / (2 * place.rows);
    }
    input.PushPointerMove(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    input.PushPointerButtons(event.buttons);
}

void TerminalDisplay::CollectInput(InputQueue& input, double maxWaitSeconds) {
    winsize size{};
    const bool resized = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && (size.ws_col != m_writer.Columns() || size.ws_row != m_writer.Rows());
    if (TerminalNeedsRedraw() || resized) {
        m_writer.Forget();  // the terminal may show anything now: draw every cell
        m_cursor.Forget();
        if (m_haveFrame) Redraw();
    }
    auto now = std::chrono::steady_clock::now();
    int timeoutMs = static_cast<int>(std::ceil(maxWaitSeconds * 1000));
    if (m_decoder.HasPending()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_pendingSince + EscapePause - now).count();
        timeoutMs = std::clamp(static_cast<int>(left), 0, timeoutMs);
    }
    // A signal ends the wait early: resize and continue by interrupting it,
    // the ending signals through their pipe (also when they came just before).
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {EndingSignalWakeFd(), POLLIN, 0}};
    const pollfd& fd = fds[0];
    const int ready = poll(fds, 2, timeoutMs);
    if (EndingSignalCaught()) {
        input.RequestClose();
        return;
    }
    std::string bytes;
    if (ready > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR))) {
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
    bool paused = hadPending && bytes.empty() && std::chrono::steady_clock::now() >= m_pendingSince + EscapePause;
    std::vector<TerminalEvent> events = std::move(m_earlyEvents);
    m_earlyEvents.clear();
    for (TerminalEvent& event : m_decoder.Decode(bytes, paused)) events.push_back(std::move(event));
    for (const TerminalEvent& event : events) {
        if (event.kind == TerminalEvent::Kind::Answer) {
            TakeAnswer(event.answer);
            continue;
        }
        // Keys and clicks on a screen the user cannot see would act blind
        // (Ctrl-C, a signal, still ends the program); but a map's keys act,
        // so that ESC leads to the menus, which may fit.
        if (ScreenHidden() && (IsTextMode(m_picture.mode) || event.kind != TerminalEvent::Kind::Key)) continue;
        if (ScrollsTheText(event)) continue;
        if (event.kind == TerminalEvent::Kind::Key) {
            input.PushKey(event.key);
            m_scroll = 0;  // the program answers the key: its window starts afresh
        } else if (event.kind == TerminalEvent::Kind::Mouse) {
            HandleMouse(event, input);
        }
    }
    if (m_decoder.HasPending() && (!hadPending || !bytes.empty())) m_pendingSince = std::chrono::steady_clock::now();
}

}  // namespace

std::unique_ptr<Display> CreateTerminalDisplay(TerminalImages images) {
    return std::make_unique<TerminalDisplay>(CapabilitiesOrRefusal(), images);
}

bool TerminalReportsMouse() {
    const Result<TerminalCapabilities> capabilities = CapabilitiesOfThisTerminal();
    return capabilities.HasValue() && capabilities.Value().mouse;
}
