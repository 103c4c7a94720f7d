// The text in a graphics picture, for a display whose cells are too small
// to show the glyphs: the words that the noted glyphs make (label_layout.h
// lays them out as characters in terminal cells).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/devices/glyph_notes.h"
#include "platform/devices/pixel_rect.h"

struct Frame;

// A word of text in the picture: the pixels it covers and its colours (frame colour indices).
struct PictureLabel {
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;  // code page 437
    uint8_t foreground = 0, background = 0;
    // A vertical line drawn over the picture (a box's edge, an overlay) parts
    // it from the word before it on its baseline: they stand in two areas.
    bool ruleBefore = false;
};

// Noted glyphs side by side on one baseline, in one colour, make one word
// (a gap of one glyph is a blank in it, unless a line crosses it). The background is the commonest
// other colour under the word (the lowest of colours as common). The words
// come by baseline, then from the left. A word found in `before` (the words
// of an earlier frame, as this gave them) in the same place, colours and
// text keeps its background there unless some of its pixels are in changed
// (one span a frame row: the pixels that changed since that frame). A word
// has ruleBefore where the frame's overlays hold a column of pixels as tall
// as the word between it and the word before it.
std::vector<PictureLabel> NotedLabels(std::span<const NotedGlyph> glyphs, const Frame& frame,
                                      const std::vector<PictureLabel>& before = {}, std::span<const RowSpan> changed = {});
