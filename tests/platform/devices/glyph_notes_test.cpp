// The glyph notes' bookkeeping: a note replaces every note it overlaps,
// wherever the glyphs lie (across tiles, off the screen), and the others keep
// the order they were noted in, however many have been replaced before.
#include "platform/devices/glyph_notes.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/frame_render.h"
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

TEST(GlyphNotes, OverdrawnNotesAreTheSameWhetherReadFromTheScreenItsPictureOrItsChangedRows) {
    // The same rounds of notes and strokes three times; one forgets by
    // reading the screen, one by the picture of the whole screen (notes off
    // its edge still read from the screen), one by the picture and the rows
    // that changed since the round before (the notes kept then on none of
    // them are kept unread).
    enum class Look {
        Screen,
        Picture,
        ChangedRows
    };
    auto run = [](Look look) {
        auto vga = std::make_unique<Vga>();
        Cga cga;
        Graphics graphics(*vga, cga);
        vga->EnterMode();
        graphics.SetTarget(ScreenMode::Vga);
        std::mt19937 random(7);
        auto among = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        std::vector<uint8_t> previous;
        std::vector<RowSpan> changed;
        std::string rounds;
        size_t forgotten = 0;
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < 100; ++i) {
                const NotedGlyph glyph{static_cast<uint8_t>('A' + i % 26), among(-10, 640), among(-10, 480), 8, 16, 3, 8};
                graphics.FilledBox(glyph.x + 2, glyph.y + 3, glyph.x + 5, glyph.y + 12, 3);
                graphics.Glyphs().NoteAsShown(glyph, graphics);
            }
            for (int i = 0; i < 40; ++i) {
                const int x = among(0, 639), y = among(0, 479);
                graphics.FilledBox(x, y, x + among(0, 30), y + among(0, 30), among(0, 15));
            }
            const size_t before = graphics.Glyphs().Notes().size();
            const std::vector<uint8_t> screen = graphics.PixelsOf(0, 0, Vga::Width, Vga::Height);
            ChangedSpans(previous, screen, Vga::Width, changed);
            if (look == Look::Screen) graphics.Glyphs().ForgetOverdrawn(graphics);
            if (look == Look::Picture) graphics.Glyphs().ForgetOverdrawn(graphics, screen);
            if (look == Look::ChangedRows) graphics.Glyphs().ForgetOverdrawn(graphics, screen, changed);
            previous = screen;
            forgotten += before - graphics.Glyphs().Notes().size();
            rounds += Describe(graphics.Glyphs().Notes()) + "\n";
        }
        EXPECT_GT(forgotten, 20u) << "notes are drawn over";
        EXPECT_GT(graphics.Glyphs().Notes().size(), 100u) << "and more are not";
        return rounds;
    };
    const std::string fromScreen = run(Look::Screen);
    EXPECT_EQ(run(Look::Picture), fromScreen);
    EXPECT_EQ(run(Look::ChangedRows), fromScreen);
}
