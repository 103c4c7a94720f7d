// Laying out the words of a picture in terminal cells.
#include "platform/displays/label_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <span>

namespace {

// A line that would touch one above it by up to this many cells moves right
// rather than down a row.
constexpr int MaxShiftColumns = 2;

// Characters of a word laid out together.
struct Piece {
    const PictureLabel* label = nullptr;
    size_t first = 0;
    int length = 0;
    int start = 0;   // column
    int gap = 1;     // cells kept from the piece before it on its line
    int phrase = 0;  // which phrase of its line it belongs to
    int End() const { return start + length; }
};

struct TextLine {
    int naturalRow = 0;
    std::vector<const PictureLabel*> labels;  // from the left
    std::vector<Piece> pieces;                // from the left
    int shift = 0;                            // cells moved right to pass a line above
};

// The pixels a character of a word takes, its glyphs evenly spaced.
int Pitch(const PictureLabel& label) { return std::max(1, label.width / std::max(1, static_cast<int>(label.text.size()))); }
int CharacterX(const PictureLabel& label, size_t i) {
    return label.x + static_cast<int>(i) * label.width / std::max(1, static_cast<int>(label.text.size()));
}

int ColumnOfPixel(int x, const PictureCells& cells) {
    return cells.left + CellOfPixel(std::clamp(x, 0, cells.frameWidth - 1), cells.columns, cells.frameWidth);
}
int HalfOfPixel(int y, const PictureCells& cells) {
    return CellOfPixel(std::clamp(y, 0, cells.frameHeight - 1), 2 * cells.rows, cells.frameHeight);
}

// The blank-separated numbers of a phrase's words, as first and end characters per word.
struct Number {
    const PictureLabel* label;
    size_t first, end;
};
bool ScaleNumbers(std::span<const PictureLabel* const> phrase, std::vector<Number>& numbers) {
    numbers.clear();
    for (const PictureLabel* label : phrase) {
        const std::string& text = label->text;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') continue;
            if (text[i] < '0' || text[i] > '9') return false;
            if (i == 0 || text[i - 1] == ' ') numbers.push_back({label, i, i + 1});
            else numbers.back().end = i + 1;
        }
    }
    return numbers.size() >= 2;
}

// A line's words as pieces: each phrase from the cell of its first pixel, or,
// a scale, each number centred over its pixels.
void MakePieces(TextLine& line, const PictureCells& cells) {
    std::vector<Number> numbers;
    const auto& labels = line.labels;
    for (size_t i = 0, phrase = 0; i < labels.size(); ++phrase) {
        size_t end = i + 1;
        while (end < labels.size() && labels[end]->x - (labels[end - 1]->x + labels[end - 1]->width) <= Pitch(*labels[end - 1])) ++end;
        if (ScaleNumbers(std::span(labels).subspan(i, end - i), numbers)) {
            for (const Number& n : numbers) {
                const double middleX = (CharacterX(*n.label, n.first) + CharacterX(*n.label, n.end)) / 2.0;
                const double middleColumn = cells.left + middleX * cells.columns / cells.frameWidth;
                const int length = static_cast<int>(n.end - n.first);
                line.pieces.push_back({n.label, n.first, length, static_cast<int>(std::floor(middleColumn - length / 2.0 + 0.5)), 1,
                                       static_cast<int>(phrase)});
            }
        } else {
            for (size_t k = i; k < end; ++k) {
                const PictureLabel& label = *labels[k];
                Piece piece{&label, 0, static_cast<int>(label.text.size()), ColumnOfPixel(label.x, cells), 1, static_cast<int>(phrase)};
                if (k > i) {
                    const PictureLabel& before = *labels[k - 1];
                    // Glyphs closer than half a character join without a blank.
                    const int pixelGap = label.x - before.x - before.width;
                    piece.gap = pixelGap >= 0 && 2 * pixelGap < std::max(Pitch(before), Pitch(label)) ? 0 : 1;
                    piece.start = line.pieces.back().End() + piece.gap;
                }
                line.pieces.push_back(piece);
            }
        }
        i = end;
    }
}

// Pushes the pieces of a line apart to their gaps, then moves them left from
// the right edge as far as needed, and cuts what still does not fit.
void FitLine(TextLine& line, int terminalColumns) {
    std::vector<Piece>& pieces = line.pieces;
    for (size_t k = 0; k < pieces.size(); ++k)
        pieces[k].start = k == 0 ? std::max(0, pieces[k].start) : std::max(pieces[k].start, pieces[k - 1].End() + pieces[k].gap);
    int limit = terminalColumns;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it->End() > limit) it->start = std::max(0, limit - it->length);
        it->length = std::min(it->length, limit - it->start);
        limit = it->start - it->gap;
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.length <= 0; });
}

// Whether two lines on one row, each moved right by its shift, would touch
// (no blank cell between them).
bool LinesTouch(const TextLine& a, int shiftA, const TextLine& b, int shiftB) {
    if (a.pieces.empty() || b.pieces.empty()) return false;
    if (a.pieces.front().start + shiftA > b.pieces.back().End() + shiftB || b.pieces.front().start + shiftB > a.pieces.back().End() + shiftA)
        return false;
    for (const Piece& p : a.pieces)
        for (const Piece& q : b.pieces)
            if (p.start + shiftA <= q.End() + shiftB && q.start + shiftB <= p.End() + shiftA) return true;
    return false;
}

// Rows for the lines, in order: each as near its own row as the lines it
// would touch allow, those kept in their order: first pushed down (or right),
// then up from the bottom.
std::vector<int> LineRows(std::vector<TextLine>& lines, const PictureCells& cells) {
    const size_t n = lines.size();
    std::vector<int> rows(n);
    for (size_t i = 0; i < n; ++i) {
        TextLine& line = lines[i];
        int bestRow = INT_MAX;
        for (int shift = 0; shift <= MaxShiftColumns; ++shift) {
            if (line.pieces.empty() || line.pieces.back().End() + shift > cells.terminalColumns) break;
            int row = line.naturalRow;
            for (size_t j = 0; j < i; ++j)
                if (LinesTouch(line, shift, lines[j], lines[j].shift)) row = std::max(row, rows[j] + 1);
            if (row < bestRow) bestRow = row, line.shift = shift;
            if (row == line.naturalRow) break;
        }
        rows[i] = bestRow == INT_MAX ? line.naturalRow : bestRow;
    }
    for (size_t i = n; i-- > 0;) {
        rows[i] = std::min(rows[i], cells.rows - 1);
        for (size_t j = i + 1; j < n; ++j)
            if (LinesTouch(lines[i], lines[i].shift, lines[j], lines[j].shift)) rows[i] = std::min(rows[i], rows[j] - 1);
        rows[i] = std::max(rows[i], 0);
    }
    return rows;
}

}  // namespace

LabelLayout LayOutLabels(const std::vector<PictureLabel>& labels, const PictureCells& cells) {
    LabelLayout layout;
    std::map<int, TextLine> byMiddle;
    for (const PictureLabel& label : labels) {
        // The cells that show the glyphs' pixels, two halves a row.
        const int firstColumn = ColumnOfPixel(label.x, cells), endColumn = ColumnOfPixel(label.x + label.width - 1, cells) + 1;
        const int firstHalf = HalfOfPixel(label.y, cells), lastHalf = HalfOfPixel(label.y + label.height - 1, cells);
        for (int row = firstHalf / 2; row <= lastHalf / 2; ++row)
            layout.blanks.push_back({row, firstColumn, endColumn, label.background, 2 * row >= firstHalf, 2 * row + 1 <= lastHalf});
        const int middle = label.y + label.height / 2;
        TextLine& line = byMiddle[middle];
        line.naturalRow = HalfOfPixel(middle, cells) / 2;
        line.labels.push_back(&label);
    }
    // A line parted by a vertical rule is a line in each area, each moving on its own.
    std::vector<TextLine> lines;
    for (auto& [middle, line] : byMiddle) {
        std::sort(line.labels.begin(), line.labels.end(), [](const PictureLabel* a, const PictureLabel* b) { return a->x < b->x; });
        for (size_t first = 0, end = 0; first < line.labels.size(); first = end) {
            end = first + 1;
            while (end < line.labels.size() && !line.labels[end]->ruleBefore) ++end;
            TextLine area{line.naturalRow, {line.labels.begin() + static_cast<std::ptrdiff_t>(first), line.labels.begin() + static_cast<std::ptrdiff_t>(end)}, {}, 0};
            MakePieces(area, cells);
            FitLine(area, cells.terminalColumns);
            lines.push_back(std::move(area));
        }
    }
    const std::vector<int> rows = LineRows(lines, cells);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<Piece>& pieces = lines[i].pieces;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const Piece& piece = pieces[k];
            std::string text = piece.label->text.substr(piece.first, static_cast<size_t>(piece.length));
            // Pieces of one phrase a cell apart keep the blank between them, as the phrase has it.
            if (k + 1 < pieces.size() && pieces[k + 1].phrase == piece.phrase && pieces[k + 1].start == piece.End() + 1) text += ' ';
            layout.texts.push_back({rows[i], piece.start + lines[i].shift, text, piece.label->foreground, piece.label->background});
        }
    }
    return layout;
}
