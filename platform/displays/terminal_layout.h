// The terminal's picture of a frame, cell by cell: text modes cell for cell
// in a window of rows, graphics modes as half blocks scaled to fit, with the
// picture's words as characters. LayOutTerminal computes it from the frame
// alone; TerminalLayoutCache gives the same cells, redoing only the rows
// whose pixels or words changed since its last layout.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/pixel_rect.h"
#include "platform/devices/screen_mode.h"
#include "platform/devices/text_screen.h"
#include "platform/displays/label_layout.h"
#include "platform/displays/terminal_writer.h"
#include "platform/displays/text_viewport.h"

// A frame as the layout takes it, copied from the machine's.
struct TerminalPicture {
    ScreenMode mode = ScreenMode::Text25;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;     // row-major colour indices
    std::vector<uint32_t> overlays;  // graphics modes: one a pixel, as Frame::overlays (empty: none)
    std::vector<uint32_t> colours;   // 0xRRGGBB for each of the 256 byte values
    std::vector<TextCell> cells;     // text modes: textRows x textColumns
    int textRows = 0, textColumns = 0, cursorRow = 1;
    std::vector<PictureLabel> labels;  // graphics modes: the words in the picture
};

// Where the screen sits in the terminal, in cells from its top row: a
// graphics picture scaled to fit, a text screen cell for cell; both centred.
struct PicturePlace {
    int left = 0, columns = 1, rows = 1;
};

struct TerminalLayout {
    int columns = 0, rows = 0;
    std::vector<ShownCell> cells;  // rows x columns
    TextViewport view;             // text modes: the rows shown (none while the terminal is too narrow)
    PicturePlace place;
};

// The cells of a terminal of columns x rows (at least 1 x 1) showing the
// picture; scroll is how far the user scrolled a text screen taller than the
// terminal (kept within range in view.scroll).
TerminalLayout LayOutTerminal(const TerminalPicture& picture, int columns, int rows, int scroll);

// The layout of the last picture and what it was made from, so that an idle
// map (a few small spots a second) averages and lays out only those rows.
class TerminalLayoutCache {
public:
    // The picture's pixels changed: all of them (for a picture of this many
    // rows), or the span of one row.
    void MarkAllChanged(int pictureRows, int pictureWidth) { m_changedSpans.assign(static_cast<size_t>(pictureRows), {0, pictureWidth}); }
    void MarkChanged(int row, RowSpan span) { m_changedSpans[static_cast<size_t>(row)] = Joined(m_changedSpans[static_cast<size_t>(row)], span); }
    // The pixels changed since the last LayOut, one span a picture row.
    std::span<const RowSpan> ChangedSpans() const { return m_changedSpans; }
    // The terminal may show anything: lay out every row next time.
    void Forget() { m_pictureLaidOut = false; }
    // As LayOutTerminal for the picture, whose pixels changed only where marked since the last call.
    const TerminalLayout& LayOut(const TerminalPicture& picture, int columns, int rows, int scroll);
    // Per terminal row, whether the last LayOut may have changed it.
    std::span<const uint8_t> RowsLaidOut() const { return m_rowsToLayOut; }
    const TerminalLayout& Layout() const { return m_layout; }

private:
    void AverageChangedCells(const TerminalPicture& picture);
    void MarkRowsOfChangedWords(LabelLayout words);

    TerminalLayout m_layout;
    std::vector<uint8_t> m_rowsToLayOut;
    bool m_pictureLaidOut = false;  // m_layout holds a graphics picture as shown
    std::vector<RowSpan> m_changedSpans;
    // The half-block cells of the last picture and what they were averaged from.
    struct AveragedPicture {
        int width = 0, height = 0;
        std::vector<uint32_t> colours;
        int columns = 0, rows = 0;
        std::vector<ShownCell> cells;  // rows x columns
    } m_averaged;
    LabelLayout m_words;  // the words over the picture as laid out last
};
