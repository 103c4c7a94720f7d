// Picture text: finding the words in a graphics frame.
#include "platform/displays/picture_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/devices/frame.h"

namespace {

// Whether the pixels x0..x1-1 of rows y0..y1-1 are a blank: all but a few
// (a dot, not a line) of one colour.
bool BlankBetween(const Frame& frame, int x0, int y0, int x1, int y1) {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(frame.width, x1), y1 = std::min(frame.height, y1);
    if (x0 >= x1 || y0 >= y1) return true;
    std::array<int, 256> counts{};
    int most = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) most = std::max(most, ++counts[frame.pixels[static_cast<size_t>(y) * frame.width + x]]);
    const int total = (x1 - x0) * (y1 - y0);
    return (total - most) * 8 < total;
}

// Whether a column of pixels x0..x1-1 is overlay over all of rows y0..y1-1.
bool RuleBetween(const Frame& frame, int x0, int x1, int y0, int y1) {
    if (frame.overlays.size() != frame.pixels.size()) return false;
    x0 = std::max(0, x0), x1 = std::min(frame.width, x1), y0 = std::max(0, y0), y1 = std::min(frame.height, y1);
    for (int x = x0; x < x1; ++x) {
        bool rule = y0 < y1;
        for (int y = y0; y < y1 && rule; ++y) rule = frame.overlays[static_cast<size_t>(y) * frame.width + x] != 0;
        if (rule) return true;
    }
    return false;
}

// The commonest colour under a label but its own; of colours as common, the lowest.
uint8_t CommonestOtherColour(const Frame& frame, const PictureLabel& label) {
    std::array<int, 256> counts{};
    int most = 0;
    uint8_t commonest = 0;
    for (int y = std::max(0, label.y); y < std::min(frame.height, label.y + label.height); ++y)
        for (int x = std::max(0, label.x); x < std::min(frame.width, label.x + label.width); ++x) {
            const uint8_t colour = frame.pixels[static_cast<size_t>(y) * frame.width + x];
            if (colour == label.foreground) continue;
            const int count = ++counts[colour];
            if (count > most || (count == most && colour < commonest)) most = count, commonest = colour;
        }
    return commonest;
}

// The order of glyphs and of the words NotedLabels makes of them: by
// baseline, then from the left.
std::pair<int, int> BaselineThenLeft(int y, int height, int x) { return {y + height, x}; }
std::pair<int, int> LabelOrder(const PictureLabel& label) { return BaselineThenLeft(label.y, label.height, label.x); }

}  // namespace

std::vector<PictureLabel> NotedLabels(std::span<const NotedGlyph> glyphs, const Frame& frame,
                                      const std::vector<PictureLabel>& before, std::span<const RowSpan> changed) {
    // The glyphs by baseline, then from the left (no two notes share both:
    // they never overlap), each sorted with its key beside it.
    std::vector<std::pair<std::pair<int, int>, const NotedGlyph*>> sorted;
    sorted.reserve(glyphs.size());
    for (const NotedGlyph& g : glyphs) sorted.emplace_back(BaselineThenLeft(g.y, g.height, g.x), &g);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PictureLabel> labels;
    int lastX = 0;  // where the last glyph of the last word starts
    for (const auto& [key, g] : sorted) {
        PictureLabel* last = labels.empty() ? nullptr : &labels.back();
        // The next glyph of a word starts within one advance, or two across a
        // blank (a line drawn there parts two words).
        const int step = g->x - lastX;
        if (last && last->y + last->height == g->y + g->height && last->foreground == g->colour && step > 0 &&
            step <= 2 * g->advance && (step <= g->advance || BlankBetween(frame, lastX + g->advance, g->y, g->x, g->y + g->height))) {
            if (step > g->advance) last->text += ' ';
            last->text += static_cast<char>(g->character);
            last->width = std::max(last->width, g->x + g->width - last->x);
            last->y = std::min(last->y, g->y);
            last->height = std::max(last->height, g->y + g->height - last->y);
        } else {
            labels.push_back({g->x, g->y, g->width, g->height, std::string(1, static_cast<char>(g->character)), g->colour, 0});
        }
        lastX = g->x;
    }
    for (size_t i = 1; i < labels.size(); ++i)
        if (labels[i - 1].y + labels[i - 1].height == labels[i].y + labels[i].height)
            labels[i].ruleBefore = RuleBetween(frame, labels[i - 1].x + labels[i - 1].width, labels[i].x, labels[i].y, labels[i].y + labels[i].height);
    auto unchanged = [&](const PictureLabel& label) {
        if (changed.size() != static_cast<size_t>(frame.height)) return false;
        for (int y = std::max(0, label.y); y < std::min(frame.height, label.y + label.height); ++y) {
            const RowSpan& span = changed[static_cast<size_t>(y)];
            if (!span.Empty() && span.x < label.x + label.width && label.x < span.Right()) return false;
        }
        return true;
    };
    // Both lists are in label order: the one before is walked along with the new one.
    auto earlier = before.begin();
    for (PictureLabel& label : labels) {
        while (earlier != before.end() && LabelOrder(*earlier) < LabelOrder(label)) ++earlier;
        const bool found = earlier != before.end() && LabelOrder(*earlier) == LabelOrder(label) && earlier->y == label.y &&
                           earlier->width == label.width && earlier->foreground == label.foreground;
        if (found && earlier->text == label.text && unchanged(label))
            label.background = earlier->background;
        else
            label.background = CommonestOtherColour(frame, label);
    }
    return labels;
}
