// Picture text: finding the words in a graphics frame and laying them out in
// terminal cells.
#include "platform/picture_text.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/text_screen.h"

namespace {

constexpr int CellWidth = 8;
// The widest gap between two noted glyphs of one word (a blank glyph leaves
// 3 columns, a word gap more), and the gap that reads as a blank.
constexpr int WordGapColumns = 6, BlankGapColumns = 3;

// Whether the cell's pixels still show the glyph of the character in its
// colours: a box line may cross a character (a quarter of its pixels may
// differ, most of the glyph's own pixels must be there), but not a blank,
// where a line between two words parts them (a stray point does not).
bool CellShowsItsGlyph(const Frame& frame, int row, int column, const TextCell& cell) {
    const bool vga = frame.mode == ScreenMode::Vga;
    const int height = vga ? 16 : 8;
    const uint8_t mask = vga ? 15 : 3;
    const int x0 = column * CellWidth, y0 = row * height;
    if (x0 + CellWidth > frame.width || y0 + height > frame.height) return false;
    int differing = 0, lit = 0, litKept = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t bits = vga ? Glyph8x16(cell.character)[static_cast<size_t>(y)] : Glyph8x8(cell.character)[static_cast<size_t>(y)];
        for (int x = 0; x < CellWidth; ++x) {
            const bool on = bits & (0x80 >> x);
            const uint8_t want = on ? (cell.foreground & mask) : (cell.background & mask);
            const bool kept = frame.pixels[static_cast<size_t>(y0 + y) * frame.width + x0 + x] == want;
            differing += kept ? 0 : 1;
            lit += on ? 1 : 0;
            litKept += on && kept ? 1 : 0;
        }
    }
    if (lit == 0) return differing * 8 < CellWidth * height;
    return differing * 4 <= CellWidth * height && litKept * 2 >= lit;
}

bool IsBlank(uint8_t c) { return c == ' ' || c == 0 || c == 255; }

// Drops trailing blanks; a word of nothing but blanks is no word.
void AddWord(std::vector<PictureLabel>& labels, PictureLabel word) {
    while (!word.text.empty() && IsBlank(static_cast<uint8_t>(word.text.back()))) {
        word.text.pop_back();
        word.width -= CellWidth;
    }
    if (!word.text.empty()) labels.push_back(std::move(word));
}

uint8_t CommonestOtherColour(const Frame& frame, const PictureLabel& label) {
    std::array<int, 256> counts{};
    for (int y = std::max(0, label.y); y < std::min(frame.height, label.y + label.height); ++y)
        for (int x = std::max(0, label.x); x < std::min(frame.width, label.x + label.width); ++x)
            ++counts[frame.pixels[static_cast<size_t>(y) * frame.width + x]];
    counts[label.foreground] = 0;
    return static_cast<uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

std::vector<PictureLabel> GridLabels(const TextScreen& text, const Frame& frame) {
    std::vector<PictureLabel> labels;
    if (IsTextMode(frame.mode)) return labels;
    const int height = frame.mode == ScreenMode::Vga ? 16 : 8;
    for (int row = 0; row < text.Rows(); ++row) {
        PictureLabel word;
        int blanksInWord = 0;
        for (int column = 0; column <= text.Columns(); ++column) {
            const bool inside = column < text.Columns();
            const TextCell cell = inside ? text.Cell(row + 1, column + 1) : TextCell{};
            const bool shown = inside && CellShowsItsGlyph(frame, row, column, cell);
            const bool blank = IsBlank(cell.character);
            // A word goes on through single blanks of its own colours.
            const bool continues = shown && !word.text.empty() && cell.foreground == word.foreground &&
                                   cell.background == word.background && !(blank && blanksInWord > 0);
            if (!continues) {
                AddWord(labels, word);
                word = PictureLabel{};
                blanksInWord = 0;
                if (!shown || blank) continue;
                word = {column * CellWidth, row * height, 0, height, "", cell.foreground, cell.background};
            }
            blanksInWord = blank ? blanksInWord + 1 : 0;
            word.text += static_cast<char>(cell.character);
            word.width += CellWidth;
        }
    }
    return labels;
}

std::vector<PictureLabel> NotedLabels(std::span<const NotedGlyph> glyphs, const Frame& frame) {
    std::vector<const NotedGlyph*> sorted;
    for (const NotedGlyph& g : glyphs) sorted.push_back(&g);
    std::sort(sorted.begin(), sorted.end(), [](const NotedGlyph* a, const NotedGlyph* b) {
        return a->y + a->height != b->y + b->height ? a->y + a->height < b->y + b->height : a->x < b->x;
    });
    std::vector<PictureLabel> labels;
    for (const NotedGlyph* g : sorted) {
        PictureLabel* last = labels.empty() ? nullptr : &labels.back();
        const int gap = last ? g->x - (last->x + last->width) : 0;
        if (last && last->y + last->height == g->y + g->height && last->foreground == g->colour && gap >= 0 &&
            gap <= WordGapColumns) {
            if (gap >= BlankGapColumns) last->text += ' ';
            last->text += static_cast<char>(g->character);
            last->width = g->x + g->width - last->x;
            last->y = std::min(last->y, g->y);
            last->height = std::max(last->height, g->y + g->height - last->y);
            continue;
        }
        labels.push_back({g->x, g->y, g->width, g->height, std::string(1, static_cast<char>(g->character)), g->colour, 0});
    }
    for (PictureLabel& label : labels) label.background = CommonestOtherColour(frame, label);
    return labels;
}

namespace {

struct LineItem {
    const PictureLabel* label;
    int start = 0, length = 0;
};
// The words whose middles lie on one pixel row.
struct LabelLine {
    int naturalRow = 0;
    std::vector<LineItem> items;
};

// Starts each word in the cell of its first pixel, one cell after the word before it,
// then moves words left from the right edge as far as needed, and cuts what still overlaps.
void LayOutLine(LabelLine& line, const PictureCells& cells) {
    int end = 0;
    for (LineItem& item : line.items) {
        item.length = static_cast<int>(item.label->text.size());
        item.start = cells.left + item.label->x * cells.columns / cells.frameWidth;
        if (&item != &line.items.front()) item.start = std::max(item.start, end + 1);
        end = item.start + item.length;
    }
    int limit = cells.terminalColumns;
    for (auto it = line.items.rbegin(); it != line.items.rend(); ++it) {
        if (it->start + it->length > limit) it->start = std::max(0, limit - it->length);
        it->length = std::min(it->length, limit - it->start);
        limit = it->start - 1;
    }
    std::erase_if(line.items, [](const LineItem& item) { return item.length <= 0; });
}

// Whether two words on one row would touch.
bool WordsMeet(const LineItem& p, const LineItem& q) { return p.start <= q.start + q.length && q.start <= p.start + p.length; }

}  // namespace

LabelLayout LayOutLabels(const std::vector<PictureLabel>& labels, const PictureCells& cells) {
    LabelLayout layout;
    auto rowOf = [&](int y) { return std::clamp(y * cells.rows / cells.frameHeight, 0, cells.rows - 1); };
    auto columnOf = [&](int x) { return cells.left + std::clamp(x, 0, cells.frameWidth - 1) * cells.columns / cells.frameWidth; };
    std::map<int, LabelLine> byMiddle;
    for (const PictureLabel& label : labels) {
        for (int row = rowOf(label.y); row <= rowOf(label.y + label.height - 1); ++row)
            layout.blanks.push_back({row, columnOf(label.x), columnOf(label.x + label.width - 1) + 1, label.background});
        const int middle = label.y + label.height / 2;
        LabelLine& line = byMiddle[middle];
        line.naturalRow = rowOf(middle);
        line.items.push_back({&label});
    }
    std::vector<LineItem> words;
    std::vector<int> rows;
    for (auto& [middle, line] : byMiddle) {
        std::sort(line.items.begin(), line.items.end(), [](const LineItem& a, const LineItem& b) { return a.label->x < b.label->x; });
        LayOutLine(line, cells);
        for (const LineItem& item : line.items) {
            words.push_back(item);
            rows.push_back(line.naturalRow);
        }
    }
    // Rows: each word as near its line's row as the words it would touch
    // allow, those kept in their order: first pushed down, then up from the bottom.
    const size_t n = words.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            if (WordsMeet(words[i], words[j])) rows[i] = std::max(rows[i], rows[j] + 1);
    for (size_t i = n; i-- > 0;) {
        rows[i] = std::min(rows[i], cells.rows - 1);
        for (size_t j = i + 1; j < n; ++j)
            if (WordsMeet(words[i], words[j])) rows[i] = std::min(rows[i], rows[j] - 1);
        rows[i] = std::max(rows[i], 0);
    }
    for (size_t i = 0; i < n; ++i)
        layout.texts.push_back({rows[i], words[i].start, words[i].label->text.substr(0, static_cast<size_t>(words[i].length)),
                                words[i].label->foreground, words[i].label->background});
    return layout;
}
