// The terminal display: text modes cell for cell (in a window of rows when
// the terminal is shorter than the screen), graphics modes as half-block
// characters scaled to fit, with the picture's text as real characters, and
// keys and xterm mouse reports as input. terminal_session.cpp takes the
// terminal and gives it back on every way out.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/devices/cp437_text.h"
#include "platform/devices/text_screen.h"
#include "platform/displays/argb_colours.h"
#include "platform/displays/displays.h"
#include "platform/displays/ending_signals.h"
#include "platform/displays/picture_text.h"
#include "platform/displays/terminal_colour.h"
#include "platform/displays/terminal_input.h"
#include "platform/displays/terminal_session.h"
#include "platform/displays/terminal_writer.h"
#include "platform/displays/text_viewport.h"

namespace {

// How long a lone ESC waits for the rest of an escape sequence.
constexpr auto EscapePause = std::chrono::milliseconds(30);
// Rows one turn of the mouse wheel scrolls.
constexpr int WheelRows = 3;
// The picture is at least this many columns wide where the terminal allows,
// so that each VGA text cell and each CGA stroke glyph has a column.
constexpr int TextColumns = 80;
// The sign row's colours: black on light grey.
constexpr uint32_t SignForeground = 0x000000, SignBackground = 0xAAAAAA;

class TerminalDisplay final : public Display {
public:
    TerminalDisplay() : m_writer(ColourDepthOf(std::getenv("COLORTERM"))) { EnterTerminalSession(); }
    ~TerminalDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, double maxWaitSeconds) override;
    void Beep() override { WriteToTerminal("\a", 1); }
    void Restore() override { LeaveTerminalSession(); }

private:
    void Redraw();
    void LayOutText(std::vector<ShownCell>& cells);
    void LayOutGraphics(std::vector<ShownCell>& cells);
    void LayOutPictureText(std::vector<ShownCell>& cells);
    void LayOutMessage(std::vector<ShownCell>& cells, const std::string& message, int row) const;
    uint32_t AverageColour(int x0, int y0, int x1, int y1) const;
    bool ScrollsTheText(const TerminalEvent& event);
    // The sign that the terminal is too small stands instead of the screen.
    bool ScreenHidden() const { return m_haveFrame && IsTextMode(m_mode) && m_writer.Columns() < m_textColumns; }
    void HandleMouse(const TerminalEvent& event, InputQueue& input) const;
    ShownCell& CellAt(std::vector<ShownCell>& cells, int row, int column) const {
        return cells[static_cast<size_t>(row) * m_writer.Columns() + column];
    }

    // The last frame, copied, for redrawing after a resize.
    ScreenMode m_mode = ScreenMode::Text25;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
    // The pixels of each frame row that changed since the picture was last laid out.
    std::vector<RowSpan> m_changedSpans;
    std::vector<uint32_t> m_colours;  // palette as 0xRRGGBB, for each of the 256 byte values
    std::vector<TextCell> m_cells;    // text modes
    int m_textRows = 0, m_textColumns = 0, m_cursorRow = 1;
    std::vector<PictureLabel> m_labels;  // graphics modes
    bool m_haveFrame = false;

    // Text modes: the window of rows and how far the user scrolled it.
    TextViewport m_view;
    int m_scroll = 0;
    // Graphics modes: where the picture sits in the terminal (cells).
    int m_pictureLeft = 0, m_pictureColumns = 1, m_pictureRows = 1;
    // The half-block cells of the last picture and what they were averaged from.
    struct AveragedPicture {
        int width = 0, height = 0;
        std::vector<uint32_t> colours;
        int columns = 0, rows = 0;
        std::vector<ShownCell> cells;  // rows x columns
    } m_averaged;

    TerminalWriter m_writer;  // what the terminal shows, and its size at the last redraw
    // Redraw's cells as laid out and the bytes it writes, kept from one redraw to the next.
    std::vector<ShownCell> m_laidOut;
    std::string m_out;
    // The terminal rows to lay out and compare again: every row, or, where
    // m_laidOut holds the picture at this terminal size, those whose picture
    // cells or words changed. The words over the picture as laid out last.
    std::vector<uint8_t> m_rowsToLayOut;
    bool m_pictureLaidOut = false;
    LabelLayout m_words;
    TerminalInputDecoder m_decoder;
    std::chrono::steady_clock::time_point m_pendingSince;
};

void TerminalDisplay::Present(const Frame& frame) {
    if (frame.mode != m_mode) m_scroll = 0;
    m_mode = frame.mode;
    m_width = frame.width;
    m_height = frame.height;
    // Only the pixels that the machine rendered anew are copied, and marked for the layout.
    const size_t rows = static_cast<size_t>(std::max(frame.height, 0));
    if (m_pixels.size() != frame.pixels.size() || m_changedSpans.size() != rows || frame.changed.size() != rows) {
        m_pixels.assign(frame.pixels.begin(), frame.pixels.end());
        m_changedSpans.assign(rows, {0, frame.width});
    } else {
        for (size_t row = 0; row < rows; ++row) {
            const RowSpan span = frame.changed[row];
            if (span.Empty()) continue;
            const size_t start = row * static_cast<size_t>(frame.width);
            std::copy(frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.first),
                      frame.pixels.begin() + static_cast<std::ptrdiff_t>(start + span.end),
                      m_pixels.begin() + static_cast<std::ptrdiff_t>(start + span.first));
            m_changedSpans[row] = Joined(m_changedSpans[row], span);
        }
    }
    // Every byte value has its colour (the palette's, taken modulo its
    // size), so that averaging the picture needs no division per pixel.
    m_colours.assign(256, 0);
    for (size_t i = 0; i < m_colours.size() && !frame.palette.empty(); ++i)
        m_colours[i] = Argb(frame.palette[i % frame.palette.size()]) & 0xFFFFFF;
    m_cells.clear();
    if (frame.text) {
        m_labels.clear();
        m_textRows = frame.text->rows;
        m_textColumns = frame.text->columns;
        m_cursorRow = frame.text->cursorRow;
        m_cells.assign(frame.text->cells.begin(), frame.text->cells.end());
    } else {
        m_labels = NotedLabels(frame.glyphs, frame, m_labels, m_changedSpans);
    }
    m_haveFrame = true;
    Redraw();
}

void TerminalDisplay::LayOutMessage(std::vector<ShownCell>& cells, const std::string& message, int row) const {
    for (size_t i = 0; i < message.size() && i < static_cast<size_t>(m_writer.Columns()); ++i)
        CellAt(cells, row, static_cast<int>(i)) = {ShownUnicode(static_cast<uint8_t>(message[i])), SignForeground, SignBackground};
}

void TerminalDisplay::LayOutText(std::vector<ShownCell>& cells) {
    if (m_writer.Columns() < m_textColumns) {
        m_view = TextViewport{};  // nothing shown: no rows to scroll or point at
        LayOutMessage(cells, "Terminal too small: need " + std::to_string(m_textColumns) + " columns, have " + std::to_string(m_writer.Columns()), 0);
        return;
    }
    std::vector<bool> blankRows;
    for (int row = 0; row < m_textRows; ++row) {
        bool blank = true;
        for (int column = 0; column < m_textColumns && blank; ++column) {
            const TextCell& cell = m_cells[static_cast<size_t>(row) * m_textColumns + column];
            blank = ShownUnicode(cell.character) == U' ' && cell.background == 0;
        }
        blankRows.push_back(blank);
    }
    m_view = LayOutTextRows(blankRows, m_cursorRow, m_writer.Rows(), m_scroll);
    m_scroll = m_view.scroll;
    for (int row = 0; row < m_writer.Rows(); ++row) {
        const int screenRow = m_view.shownRows[static_cast<size_t>(row)];
        if (screenRow == 0) continue;
        for (int column = 0; column < m_textColumns; ++column) {
            const TextCell& cell = m_cells[static_cast<size_t>(screenRow - 1) * m_textColumns + column];
            CellAt(cells, row, column) = {ShownUnicode(cell.character), m_colours[cell.foreground & 15],
                                          m_colours[cell.background & 15]};
        }
    }
    if (m_view.signRow < 0) return;
    // No 43-row screen reads the paging keys, so there they scroll too.
    const std::string keys = m_mode == ScreenMode::Text43 ? "\x18\x19 PgUp PgDn Home End" : "\x18\x19 Shift+PgUp/PgDn";
    std::string sign = " \x1e " + std::to_string(m_view.hiddenAbove) + " rows above   \x1f " +
                       std::to_string(m_view.hiddenBelow) + " rows below   scroll: " + keys + ", mouse wheel";
    sign.resize(static_cast<size_t>(m_writer.Columns()), ' ');
    LayOutMessage(cells, sign, m_view.signRow);
}

uint32_t TerminalDisplay::AverageColour(int x0, int y0, int x1, int y1) const {
    uint32_t red = 0, green = 0, blue = 0, count = 0;
    for (int y = y0; y < std::max(y1, y0 + 1); ++y) {
        for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
            uint32_t c = m_colours[m_pixels[static_cast<size_t>(y) * m_width + x]];
            red += c >> 16;
            green += (c >> 8) & 0xFF;
            blue += c & 0xFF;
            ++count;
        }
    }
    return (red / count) << 16 | (green / count) << 8 | (blue / count);
}

void TerminalDisplay::LayOutGraphics(std::vector<ShownCell>& cells) {
    // Each cell shows two pixels, one above the other; the picture keeps 4:3,
    // except that it takes at least TextColumns columns where there are as many.
    int pixelRows = 2 * m_writer.Rows(), pixelColumns = m_writer.Columns();
    if (pixelColumns * 3 > pixelRows * 4)
        pixelColumns = std::max(pixelRows * 4 / 3, std::min(m_writer.Columns(), TextColumns));
    else
        pixelRows = std::max(2, pixelColumns * 3 / 4 / 2 * 2);
    m_pictureColumns = std::max(1, pixelColumns);
    m_pictureRows = std::max(1, pixelRows / 2);
    m_pictureLeft = (m_writer.Columns() - m_pictureColumns) / 2;
    auto sourceX = [&](int x) { return x * m_width / m_pictureColumns; };
    auto sourceY = [&](int y) { return y * m_height / (2 * m_pictureRows); };
    // A cell is averaged again only when its source pixels changed since the
    // last picture (an idle map changes a few small spots a second).
    const bool sameLayout = m_averaged.width == m_width && m_averaged.height == m_height && m_averaged.colours == m_colours &&
                            m_averaged.columns == m_pictureColumns && m_averaged.rows == m_pictureRows &&
                            m_averaged.cells.size() == static_cast<size_t>(m_pictureColumns) * m_pictureRows;
    if (!sameLayout) {
        m_averaged.cells.assign(static_cast<size_t>(m_pictureColumns) * m_pictureRows, ShownCell{});
        std::fill(m_rowsToLayOut.begin(), m_rowsToLayOut.end(), 1);
    }
    for (int row = 0; row < m_pictureRows && row < m_writer.Rows(); ++row) {
        ShownCell* cached = &m_averaged.cells[static_cast<size_t>(row) * m_pictureColumns];
        const int firstSource = sourceY(2 * row), endSource = std::max(sourceY(2 * row + 2), firstSource + 1);
        int changedFirst = sameLayout ? m_width : 0, changedEnd = sameLayout ? 0 : m_width;
        for (int y = firstSource; y < endSource; ++y)
            if (const RowSpan& span = m_changedSpans[static_cast<size_t>(y)]; !span.Empty()) {
                changedFirst = std::min(changedFirst, span.first);
                changedEnd = std::max(changedEnd, span.end);
            }
        for (int column = 0; column < m_pictureColumns && changedFirst < changedEnd; ++column) {
            int x0 = sourceX(column), x1 = sourceX(column + 1);
            if (x0 >= changedEnd || std::max(x1, x0 + 1) <= changedFirst) continue;
            uint32_t top = AverageColour(x0, sourceY(2 * row), x1, sourceY(2 * row + 1));
            uint32_t bottom = AverageColour(x0, sourceY(2 * row + 1), x1, sourceY(2 * row + 2));
            cached[column] = {U'\u2580', top, bottom};
            m_rowsToLayOut[static_cast<size_t>(row)] = 1;
        }
    }
    std::fill(m_changedSpans.begin(), m_changedSpans.end(), RowSpan{});
    m_averaged.width = m_width;
    m_averaged.height = m_height;
    m_averaged.colours = m_colours;
    m_averaged.columns = m_pictureColumns;
    m_averaged.rows = m_pictureRows;
    // Glyphs drawn with fewer cells than pixels cannot be read: show their characters.
    LayOutPictureText(cells);
}

// The words over the picture where its glyphs cannot be read, on the rows to
// lay out, which first take the picture's cells again.
void TerminalDisplay::LayOutPictureText(std::vector<ShownCell>& cells) {
    const int rows = std::min(m_pictureRows, m_writer.Rows());
    const PictureCells area{m_pictureLeft, m_pictureColumns, rows, m_writer.Columns(), m_width, m_height};
    LabelLayout words = m_pictureColumns < m_width ? LayOutLabels(m_labels, area) : LabelLayout{};
    // A row's words are as before when every word and blank of the layout is.
    auto layOutAgain = [&](int row) {
        if (row >= 0 && row < m_writer.Rows()) m_rowsToLayOut[static_cast<size_t>(row)] = 1;
    };
    if (words.blanks.size() != m_words.blanks.size() || words.texts.size() != m_words.texts.size()) {
        std::fill(m_rowsToLayOut.begin(), m_rowsToLayOut.end(), 1);
    } else {
        for (size_t i = 0; i < words.blanks.size(); ++i)
            if (words.blanks[i] != m_words.blanks[i]) layOutAgain(words.blanks[i].row), layOutAgain(m_words.blanks[i].row);
        for (size_t i = 0; i < words.texts.size(); ++i)
            if (words.texts[i] != m_words.texts[i]) layOutAgain(words.texts[i].row), layOutAgain(m_words.texts[i].row);
    }
    m_words = std::move(words);
    for (int row = 0; row < rows; ++row) {
        if (!m_rowsToLayOut[static_cast<size_t>(row)]) continue;
        std::fill_n(&CellAt(cells, row, 0), m_writer.Columns(), ShownCell{});
        const ShownCell* cached = &m_averaged.cells[static_cast<size_t>(row) * m_pictureColumns];
        std::copy(cached, cached + m_pictureColumns, &CellAt(cells, row, m_pictureLeft));
    }
    auto colour = [&](uint8_t index) { return m_colours[index % m_colours.size()]; };
    for (const BlankCells& blank : m_words.blanks) {
        const int first = std::max(0, blank.firstColumn), end = std::min(m_writer.Columns(), blank.endColumn);
        if (first >= end || !m_rowsToLayOut[static_cast<size_t>(blank.row)]) continue;
        const uint32_t background = colour(blank.background);
        if (blank.upper && blank.lower) {
            std::fill_n(&CellAt(cells, blank.row, first), end - first, ShownCell{U' ', background, background});
            continue;
        }
        // One half of a picture cell (upper half block: the foreground is its upper half).
        for (int column = first; column < end; ++column) {
            ShownCell& cell = CellAt(cells, blank.row, column);
            if (cell.character != U'\u2580') continue;  // blanked whole already
            (blank.upper ? cell.foreground : cell.background) = background;
        }
    }
    for (const PlacedText& text : m_words.texts) {
        if (!m_rowsToLayOut[static_cast<size_t>(text.row)]) continue;
        for (size_t i = 0; i < text.text.size(); ++i)
            CellAt(cells, text.row, text.column + static_cast<int>(i)) = {
                ShownUnicode(static_cast<uint8_t>(text.text[i])), colour(text.foreground), colour(text.background)};
    }
}

void TerminalDisplay::Redraw() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    std::string& out = m_out;
    out.clear();
    if (m_writer.Resize(size.ws_col, size.ws_row, out)) m_pictureLaidOut = false;
    const size_t cellCount = static_cast<size_t>(m_writer.Columns()) * m_writer.Rows();
    // A picture laid out before at this size is laid out again only where it changed.
    std::vector<ShownCell>& cells = m_laidOut;
    const bool again = m_pictureLaidOut && m_haveFrame && !IsTextMode(m_mode) && cells.size() == cellCount;
    m_rowsToLayOut.assign(static_cast<size_t>(m_writer.Rows()), again ? 0 : 1);
    if (!again) cells.assign(cellCount, ShownCell{});
    if (m_haveFrame) {
        if (IsTextMode(m_mode))
            LayOutText(cells);
        else
            LayOutGraphics(cells);
    }
    m_pictureLaidOut = m_haveFrame && !IsTextMode(m_mode);
    // Most rows are as shown (an idle map changes two or three a second).
    m_writer.Show(cells, m_rowsToLayOut, out);
    if (!out.empty()) {
        out += "\x1b[0m";
        WriteToTerminal(out.data(), out.size());
    }
}

// Keys and wheel turns that move the window of a text screen taller than the
// terminal. No text screen reads the arrows, so they always scroll; the paging
// keys only with Shift, or in the 43-row mode, where no screen pages.
bool TerminalDisplay::ScrollsTheText(const TerminalEvent& event) {
    if (!m_haveFrame || !IsTextMode(m_mode) || m_view.signRow < 0) return false;
    const int page = std::max(1, m_view.windowRows - 1);
    const bool paging = event.shifted || m_mode == ScreenMode::Text43;
    int step = 0;
    if (event.kind == TerminalEvent::Kind::WheelUp) step = -WheelRows;
    else if (event.kind == TerminalEvent::Kind::WheelDown) step = WheelRows;
    else if (event.kind != TerminalEvent::Kind::Key) return false;
    else if (event.key.IsScan(Scan::Up)) step = -1;
    else if (event.key.IsScan(Scan::Down)) step = 1;
    else if (paging && event.key.IsScan(Scan::PgUp)) step = -page;
    else if (paging && event.key.IsScan(Scan::PgDn)) step = page;
    else if (paging && event.key.IsScan(Scan::Home)) step = -m_textRows;
    else if (paging && event.key.IsScan(Scan::End)) step = m_textRows;
    else return false;
    m_scroll = std::clamp(m_scroll + step, 0, m_textRows);
    Redraw();
    return true;
}

void TerminalDisplay::HandleMouse(const TerminalEvent& event, InputQueue& input) const {
    if (!m_haveFrame || event.column > m_writer.Columns() || event.row > m_writer.Rows()) return;
    const int column = event.column - 1, row = event.row - 1;  // both within the terminal now
    int x = 0, y = 0;
    if (IsTextMode(m_mode)) {
        const int screenRow = row < static_cast<int>(m_view.shownRows.size()) ? m_view.shownRows[static_cast<size_t>(row)] : 0;
        if (column >= m_textColumns || screenRow == 0) return;
        const int cellHeight = m_height / std::max(1, m_textRows);
        x = column * 8 + 4;
        y = (screenRow - 1) * cellHeight + cellHeight / 2;
    } else {
        if (column < m_pictureLeft || column >= m_pictureLeft + m_pictureColumns || row >= m_pictureRows) return;
        x = (2 * (column - m_pictureLeft) + 1) * m_width / (2 * m_pictureColumns);
        y = (2 * row + 1) * m_height / (2 * m_pictureRows);
    }
    input.PushPointerMove(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
    input.PushPointerButtons(event.buttons);
}

void TerminalDisplay::CollectInput(InputQueue& input, double maxWaitSeconds) {
    winsize size{};
    const bool resized = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && (size.ws_col != m_writer.Columns() || size.ws_row != m_writer.Rows());
    if (TerminalNeedsRedraw() || resized) {
        m_writer.Forget();  // the terminal may show anything now: draw every cell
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
    for (const TerminalEvent& event : m_decoder.Decode(bytes, paused)) {
        // Keys and clicks on a screen the user cannot see would act blind;
        // Ctrl-C, a signal, still ends the program.
        if (ScreenHidden()) continue;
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

std::unique_ptr<Display> CreateTerminalDisplay() { return std::make_unique<TerminalDisplay>(); }

bool TerminalReportsMouse() {
    const char* term = std::getenv("TERM");
    if (term == nullptr) return false;
    std::string name = term;
    return !(name.empty() || name == "dumb" || name == "linux" || name.rfind("vt", 0) == 0);
}
