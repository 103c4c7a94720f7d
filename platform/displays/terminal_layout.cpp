// The terminal's layout of a frame, whole or only where it changed.
#include "platform/displays/terminal_layout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/devices/cp437_text.h"
#include "platform/displays/terminal_size_sign.h"

namespace {

// The picture is at least this many columns wide where the terminal allows,
// so that each VGA text cell and each CGA stroke glyph has a column.
constexpr int TextColumns = 80;
constexpr char32_t HalfBlock = UpperHalfBlock;

ShownCell& CellAt(TerminalLayout& layout, int row, int column) {
    return layout.cells[static_cast<size_t>(row) * layout.columns + column];
}

void LayOutMessage(TerminalLayout& layout, const std::string& message, int row) {
    for (size_t i = 0; i < message.size() && i < static_cast<size_t>(layout.columns); ++i)
        CellAt(layout, row, static_cast<int>(i)) = {ShownUnicode(static_cast<uint8_t>(message[i])), SignForeground, SignBackground};
}

// A text screen into blank cells: the rows the viewport shows, and its sign.
void LayOutText(const TerminalPicture& picture, int scroll, TerminalLayout& layout) {
    if (const std::optional<std::string> sign = TooSmallSign(picture.mode, picture.textColumns, layout.columns, layout.rows)) {
        layout.view = TextViewport{};  // nothing shown: no rows to scroll or point at
        layout.place = PicturePlace{};
        layout.view.scroll = scroll;
        LayOutMessage(layout, *sign, 0);
        return;
    }
    auto textCell = [&](int row, int column) -> const TextCell& {
        return picture.cells[static_cast<size_t>(row) * picture.textColumns + column];
    };
    std::vector<bool> blankRows;
    for (int row = 0; row < picture.textRows; ++row) {
        bool blank = true;
        for (int column = 0; column < picture.textColumns && blank; ++column)
            blank = ShownUnicode(textCell(row, column).character) == U' ' && textCell(row, column).background == 0;
        blankRows.push_back(blank);
    }
    const TextViewport& view = layout.view = LayOutTextRows(blankRows, picture.cursorRow, layout.rows, scroll);
    layout.place = {(layout.columns - picture.textColumns) / 2, picture.textColumns, layout.rows};
    for (int row = 0; row < layout.rows; ++row) {
        const int screenRow = view.shownRows[static_cast<size_t>(row)];
        if (screenRow == 0) continue;
        for (int column = 0; column < picture.textColumns; ++column) {
            const TextCell& cell = textCell(screenRow - 1, column);
            CellAt(layout, row, layout.place.left + column) = {ShownUnicode(cell.character), picture.colours[cell.foreground & 15],
                                                               picture.colours[cell.background & 15]};
        }
    }
    if (view.signRow < 0) return;
    // No 43-row screen reads the paging keys, so there they scroll too.
    const std::string keys = picture.mode == ScreenMode::Text43 ? "\x18\x19 PgUp PgDn Home End" : "\x18\x19 Shift+PgUp/PgDn";
    std::string sign = " \x1e " + std::to_string(view.hiddenAbove) + " rows above   \x1f " + std::to_string(view.hiddenBelow) +
                       " rows below   scroll: " + keys + ", mouse wheel";
    sign.resize(static_cast<size_t>(layout.columns), ' ');
    LayOutMessage(layout, sign, view.signRow);
}

// Each cell shows two pixels, one above the other; the picture keeps 4:3,
// except that it takes at least TextColumns columns where there are as many.
PicturePlace PicturePlaceIn(int columns, int rows) {
    int pixelRows = 2 * rows, pixelColumns = columns;
    if (pixelColumns * 3 > pixelRows * 4)
        pixelColumns = std::max(pixelRows * 4 / 3, std::min(columns, TextColumns));
    else
        pixelRows = std::max(2, pixelColumns * 3 / 4 / 2 * 2);
    PicturePlace place;
    place.columns = std::max(1, pixelColumns);
    place.rows = std::max(1, pixelRows / 2);
    place.left = (columns - place.columns) / 2;
    return place;
}

// The picture's first pixel row and first pixel column of picture half-row y and picture column x.
int SourceY(const TerminalPicture& picture, const PicturePlace& place, int y) { return y * picture.height / (2 * place.rows); }
int SourceX(const TerminalPicture& picture, const PicturePlace& place, int x) { return x * picture.width / place.columns; }

// A half cell shows the colour of the overlay drawn last on its pixels, or
// else the average of its pixels, so that thin lines and small marks stay seen.
uint32_t HalfCellColour(const TerminalPicture& picture, int x0, int y0, int x1, int y1) {
    uint32_t red = 0, green = 0, blue = 0, count = 0;
    uint32_t lastOverlay = 0;
    size_t overlayPixel = 0;
    const bool overlays = !picture.overlays.empty();
    for (int y = y0; y < std::max(y1, y0 + 1); ++y) {
        for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
            const size_t i = static_cast<size_t>(y) * picture.width + x;
            if (overlays && picture.overlays[i] > lastOverlay) lastOverlay = picture.overlays[i], overlayPixel = i;
            uint32_t c = picture.colours[picture.pixels[i]];
            red += c >> 16;
            green += (c >> 8) & 0xFF;
            blue += c & 0xFF;
            ++count;
        }
    }
    if (lastOverlay != 0) return picture.colours[picture.pixels[overlayPixel]];
    return (red / count) << 16 | (green / count) << 8 | (blue / count);
}

// Averages the cells of one picture row whose source pixels meet columns
// changedFirst..changedEnd-1 into cells (place.columns of them); returns
// whether it averaged any.
bool AverageRow(const TerminalPicture& picture, const PicturePlace& place, int row, int changedFirst, int changedEnd, ShownCell* cells) {
    bool any = false;
    for (int column = 0; column < place.columns && changedFirst < changedEnd; ++column) {
        const int x0 = SourceX(picture, place, column), x1 = SourceX(picture, place, column + 1);
        if (x0 >= changedEnd || std::max(x1, x0 + 1) <= changedFirst) continue;
        const uint32_t top = HalfCellColour(picture, x0, SourceY(picture, place, 2 * row), x1, SourceY(picture, place, 2 * row + 1));
        const uint32_t bottom = HalfCellColour(picture, x0, SourceY(picture, place, 2 * row + 1), x1, SourceY(picture, place, 2 * row + 2));
        cells[column] = {HalfBlock, top, bottom};
        any = true;
    }
    return any;
}

// Glyphs drawn with fewer cells than pixels cannot be read: their words, as characters.
LabelLayout WordsOver(const TerminalPicture& picture, const PicturePlace& place, int columns, int rows) {
    if (place.columns >= picture.width) return {};
    return LayOutLabels(picture.labels, {place.left, place.columns, std::min(place.rows, rows), columns, picture.width, picture.height});
}

// The averaged picture and the words over it, on the rows flagged in rowsToLayOut.
void LayOutPicture(const TerminalPicture& picture, std::span<const ShownCell> averaged, const LabelLayout& words,
                   std::span<const uint8_t> rowsToLayOut, TerminalLayout& layout) {
    const PicturePlace& place = layout.place;
    for (int row = 0; row < std::min(place.rows, layout.rows); ++row) {
        if (!rowsToLayOut[static_cast<size_t>(row)]) continue;
        std::fill_n(&CellAt(layout, row, 0), layout.columns, ShownCell{});
        const auto source = averaged.begin() + static_cast<std::ptrdiff_t>(row) * place.columns;
        std::copy(source, source + place.columns, &CellAt(layout, row, place.left));
    }
    auto colour = [&](uint8_t index) { return picture.colours[index % picture.colours.size()]; };
    for (const BlankCells& blank : words.blanks) {
        const int first = std::max(0, blank.firstColumn), end = std::min(layout.columns, blank.endColumn);
        if (first >= end || !rowsToLayOut[static_cast<size_t>(blank.row)]) continue;
        const uint32_t background = colour(blank.background);
        if (blank.upper && blank.lower) {
            std::fill_n(&CellAt(layout, blank.row, first), end - first, ShownCell{U' ', background, background});
            continue;
        }
        for (int column = first; column < end; ++column) {
            ShownCell& cell = CellAt(layout, blank.row, column);
            if (cell.character != HalfBlock) continue;  // blanked whole already
            (blank.upper ? cell.foreground : cell.background) = background;
        }
    }
    for (const PlacedText& text : words.texts) {
        if (!rowsToLayOut[static_cast<size_t>(text.row)]) continue;
        for (size_t i = 0; i < text.text.size(); ++i)
            CellAt(layout, text.row, text.column + static_cast<int>(i)) = {ShownUnicode(static_cast<uint8_t>(text.text[i])),
                                                                           colour(text.foreground), colour(text.background)};
    }
}

}  // namespace

TerminalLayout LayOutTerminal(const TerminalPicture& picture, int columns, int rows, int scroll) {
    TerminalLayout layout{columns, rows, std::vector<ShownCell>(static_cast<size_t>(columns) * rows), {}, {}};
    if (IsTextMode(picture.mode)) {
        LayOutText(picture, scroll, layout);
        return layout;
    }
    layout.place = PicturePlaceIn(columns, rows);
    std::vector<ShownCell> averaged(static_cast<size_t>(layout.place.columns) * layout.place.rows);
    for (int row = 0; row < std::min(layout.place.rows, rows); ++row)
        AverageRow(picture, layout.place, row, 0, picture.width, &averaged[static_cast<size_t>(row) * layout.place.columns]);
    const std::vector<uint8_t> everyRow(static_cast<size_t>(rows), 1);
    LayOutPicture(picture, averaged, WordsOver(picture, layout.place, columns, rows), everyRow, layout);
    return layout;
}

const TerminalLayout& TerminalLayoutCache::LayOut(const TerminalPicture& picture, int columns, int rows, int scroll) {
    // A picture laid out before at this size is laid out again only where it changed.
    const bool again = m_pictureLaidOut && !IsTextMode(picture.mode) && m_layout.columns == columns && m_layout.rows == rows;
    m_rowsToLayOut.assign(static_cast<size_t>(rows), again ? 0 : 1);
    if (!again) {
        m_layout.columns = columns;
        m_layout.rows = rows;
        m_layout.cells.assign(static_cast<size_t>(columns) * rows, ShownCell{});
    }
    m_pictureLaidOut = !IsTextMode(picture.mode);
    if (IsTextMode(picture.mode)) {
        LayOutText(picture, scroll, m_layout);
        return m_layout;
    }
    m_layout.place = PicturePlaceIn(columns, rows);
    AverageChangedCells(picture);
    MarkRowsOfChangedWords(WordsOver(picture, m_layout.place, columns, rows));
    LayOutPicture(picture, m_averaged.cells, m_words, m_rowsToLayOut, m_layout);
    return m_layout;
}

// A cell is averaged again only when its source pixels changed since the
// last picture, or the picture or its place did.
void TerminalLayoutCache::AverageChangedCells(const TerminalPicture& picture) {
    const PicturePlace& place = m_layout.place;
    const bool samePlace = m_averaged.width == picture.width && m_averaged.height == picture.height &&
                           m_averaged.colours == picture.colours && m_averaged.columns == place.columns && m_averaged.rows == place.rows &&
                           m_averaged.cells.size() == static_cast<size_t>(place.columns) * place.rows;
    if (!samePlace) {
        m_averaged.cells.assign(static_cast<size_t>(place.columns) * place.rows, ShownCell{});
        std::fill(m_rowsToLayOut.begin(), m_rowsToLayOut.end(), 1);
    }
    for (int row = 0; row < std::min(place.rows, m_layout.rows); ++row) {
        const int firstSource = SourceY(picture, place, 2 * row);
        const int endSource = std::max(SourceY(picture, place, 2 * row + 2), firstSource + 1);
        int changedFirst = samePlace ? picture.width : 0, changedEnd = samePlace ? 0 : picture.width;
        for (int y = firstSource; y < endSource; ++y)
            if (const RowSpan& span = m_changedSpans[static_cast<size_t>(y)]; !span.Empty()) {
                changedFirst = std::min(changedFirst, span.x);
                changedEnd = std::max(changedEnd, span.Right());
            }
        if (AverageRow(picture, place, row, changedFirst, changedEnd, &m_averaged.cells[static_cast<size_t>(row) * place.columns]))
            m_rowsToLayOut[static_cast<size_t>(row)] = 1;
    }
    std::fill(m_changedSpans.begin(), m_changedSpans.end(), RowSpan{});
    m_averaged.width = picture.width;
    m_averaged.height = picture.height;
    m_averaged.colours = picture.colours;
    m_averaged.columns = place.columns;
    m_averaged.rows = place.rows;
}

// A row's words are as before when every word and blank of the layout is.
void TerminalLayoutCache::MarkRowsOfChangedWords(LabelLayout words) {
    auto layOutAgain = [&](int row) {
        if (row >= 0 && row < m_layout.rows) m_rowsToLayOut[static_cast<size_t>(row)] = 1;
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
}
