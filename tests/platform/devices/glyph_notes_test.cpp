// The glyph notes' bookkeeping: a note replaces every note it overlaps,
// wherever the glyphs lie (across tiles, off the screen), and the others keep
// the order they were noted in, however many have been replaced before.
#include "platform/devices/glyph_notes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

std::string Describe(std::span<const NotedGlyph> notes) {
    std::string text;
    for (const NotedGlyph& g : notes)
        text += std::to_string(g.character) + "@" + std::to_string(g.x) + "," + std::to_string(g.y) + " " +
                std::to_string(g.width) + "x" + std::to_string(g.height) + "; ";
    return text;
}

bool Overlap(const NotedGlyph& a, const NotedGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST(GlyphNotes, EachNoteReplacesTheOnesItOverlapsAndTheRestKeepTheirOrder) {
    Vga vga;
    Cga cga;
    Graphics graphics(vga, cga);
    vga.EnterMode();
    graphics.SetTarget(ScreenMode::Vga);
    GlyphNotes& notes = graphics.Glyphs();
    // The plain list the notes must match: a look at every note for each new one.
    std::vector<NotedGlyph> expected;
    std::mt19937 random(15);
    auto among = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int step = 0; step < 3000; ++step) {
        const NotedGlyph glyph{static_cast<uint8_t>(step % 256), among(-40, 680), among(-40, 520), among(1, 12), among(1, 20), 3, 4};
        std::erase_if(expected, [&](const NotedGlyph& note) { return Overlap(note, glyph); });
        expected.push_back(glyph);
        if (step % 3 == 0) notes.NoteMoved(std::span(&glyph, 1), 0, 0, graphics);
        else notes.Note(glyph, graphics.PixelsOf(glyph.x, glyph.y, glyph.width, glyph.height));
        if (step % 250 == 0 || step == 2999) {
            ASSERT_EQ(Describe(notes.Notes()), Describe(expected)) << "after " << step + 1;
        }
    }
    // A glyph covering the whole screen and its surroundings replaces them all.
    const NotedGlyph everything{'X', -50, -50, 800, 600, 3, 4};
    notes.NoteMoved(std::span(&everything, 1), 0, 0, graphics);
    EXPECT_EQ(Describe(notes.Notes()), Describe(std::span(&everything, 1)));
}
