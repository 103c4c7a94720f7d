/*
 * Drives a Machine against a recording display and checks what the display is given and what the
 * program gets back: frames with their changed spans, keys, pointer reports, waits and the request
 * to close. FakeDisplay writes each Present and CollectInput into a FakeDisplayLog owned by the
 * test, and its callback queues input at chosen call numbers. A changed screen reaches the display
 * when the program polls or sleeps, so a test draws, polls and then reads the log. Unless a test
 * asks for the system clock, time is virtual and starts at noon.
 */
#include "platform/machine.h"
#include "platform/displays/display.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/devices/font.h"
#include "platform/devices/frame_render.h"
#include "platform/displays/argb_colours.h"
#include "platform/displays/scaled_picture.h"
#include "support/temp_dir.h"

namespace {

// A display that records what it is given and delivers scripted input.
struct FakeDisplayLog {
    int presents = 0;
    Frame lastFrame;
    // The pixels as a display holds them that copies only the changed spans
    // of each frame, and the rows and pixels of the last frame's spans.
    std::vector<uint8_t> kept;
    int changedRows = 0, changedPixels = 0;
    std::vector<double> waits;  // maxWaitSeconds of every CollectInput
};

class FakeDisplay final : public Display {
public:
    // onCollect runs at every CollectInput with the call's number (from 0).
    FakeDisplay(FakeDisplayLog& log, std::function<void(int, InputQueue&)> onCollect)
        : m_log(log), m_onCollect(std::move(onCollect)) {}
    // The counts describe this frame alone, so they start again from zero. Each span covers the
    // changed part of one row, and kept is brought up to date from the spans, not from the whole
    // picture, wherever that is possible.
    void Present(const Frame& frame) override {
        ++m_log.presents;
        m_log.lastFrame = frame;
        m_log.changedRows = m_log.changedPixels = 0;
        for (const RowSpan& span : frame.changed) {
            m_log.changedRows += !span.Empty();
            m_log.changedPixels += std::max(span.width, 0);
        }
        // A first frame, a picture of another size or a frame without one span per row leaves
        // nothing to patch, so the whole picture is taken. The modes used here differ in pixel
        // count, so a mode change lands here as well.
        if (m_log.kept.size() != frame.pixels.size() || frame.changed.size() != static_cast<size_t>(frame.height)) {
            m_log.kept.assign(frame.pixels.begin(), frame.pixels.end());
            return;
        }
        // Pixels outside the spans stay as they were. If a changed pixel is missing from the
        // spans, kept goes stale and a test that compares it with the frame's pixels fails.
        for (size_t row = 0; row < frame.changed.size(); ++row)
            for (int x = frame.changed[row].x; x < frame.changed[row].Right(); ++x)
                m_log.kept[row * frame.width + x] = frame.pixels[row * frame.width + x];
    }
    // The wait is logged before the callback runs, and the counter rises after it, so the callback
    // sees 0 on the first call.
    void CollectInput(InputQueue& input, double maxWaitSeconds) override {
        m_log.waits.push_back(maxWaitSeconds);
        if (m_onCollect) m_onCollect(m_calls, input);
        ++m_calls;
    }

private:
    // Held by reference: the log must outlive the machine, so tests declare it first.
    FakeDisplayLog& m_log;
    std::function<void(int, InputQueue&)> m_onCollect;
    int m_calls = 0;
};

// Divided by 86400 this is 739051.5 days, and the half day is noon.
constexpr double Noon2024June15 = 63'854'049'600.0;  // seconds since 0001-01-01

std::unique_ptr<Machine> MakeMachine(FakeDisplayLog& log, std::function<void(int, InputQueue&)> onCollect = {},
                                     PcClock::Source source = PcClock::Source::Virtual) {
    return std::make_unique<Machine>(std::make_unique<FakeDisplay>(log, std::move(onCollect)), PcClock(source, Noon2024June15),
                                     FileSystem(".", "."));
}

}  // namespace

TEST(Machine, ModesSetTheTextGridAndFrameSize) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    struct Case {
        ScreenMode mode;
        int rows, columns, width, height;
    };
    // Rows and columns times the cell size give the picture: 25 rows of 16 lines make 400, 43 rows
    // of 8 make 344, and 40 columns of 8 pixels make 320.
    const Case cases[] = {
        {ScreenMode::Text25, 25, 80, 640, 400},
        {ScreenMode::Text43, 43, 80, 640, 344},
        {ScreenMode::Vga, 30, 80, 640, 480},
        {ScreenMode::Cga, 25, 40, 320, 200},
    };
    for (const auto& c : cases) {
        machine->SetMode(c.mode);
        Frame frame = machine->CurrentFrame();
        EXPECT_EQ(machine->Text().Rows(), c.rows) << static_cast<int>(c.mode);
        EXPECT_EQ(machine->Text().Columns(), c.columns) << static_cast<int>(c.mode);
        EXPECT_EQ(frame.width, c.width) << static_cast<int>(c.mode);
        EXPECT_EQ(frame.height, c.height) << static_cast<int>(c.mode);
        EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(c.width * c.height)) << static_cast<int>(c.mode);
        EXPECT_EQ(frame.text.has_value(), IsTextMode(c.mode)) << static_cast<int>(c.mode);
    }
}

TEST(Machine, EnteringVgaClearsThePlanesAndRestoresTheStandardPalette) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    machine->SetMode(ScreenMode::Vga);
    machine->Draw().SetPixel(10, 10, 9);
    machine->VgaCard().SetPalette(9, Rgb666{1, 2, 3});
    machine->SetMode(ScreenMode::Text25);
    machine->SetMode(ScreenMode::Vga);
    Frame frame = machine->CurrentFrame();
    EXPECT_EQ(frame.pixels[10 * 640 + 10], 0);
    EXPECT_EQ(frame.palette[9], Vga::StandardPalette()[9]);
}

TEST(Machine, TextFrameShowsEachGlyphInItsCellColours) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    for (ScreenMode mode : {ScreenMode::Text25, ScreenMode::Text43}) {
        machine->SetMode(mode);
        machine->Text().SetColour(14, 1);
        machine->Text().Locate(3, 2);
        machine->Text().Print("A");
        Frame frame = machine->CurrentFrame();
        int cellHeight = mode == ScreenMode::Text43 ? 8 : 16;
        ASSERT_EQ(frame.palette.size(), 16u);
        EXPECT_EQ(frame.palette[14], Vga::StandardPalette()[14]);
        for (int y = 0; y < cellHeight; ++y) {
            uint8_t bits = cellHeight == 8 ? Glyph8x8('A')[y] : Glyph8x16('A')[y];
            for (int x = 0; x < 8; ++x) {
                // Bit 7 of a glyph row is its leftmost pixel. Set bits show the foreground 14,
                // clear bits the background 1.
                int expected = (bits >> (7 - x)) & 1 ? 14 : 1;
                ASSERT_EQ(frame.pixels[(2 * cellHeight + y) * 640 + 8 + x], expected) << "row " << y << " column " << x;
            }
        }
    }
}

TEST(Machine, GraphicsFramesCarryTheAttributesAndTheCurrentPalette) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    machine->SetMode(ScreenMode::Vga);
    machine->Draw().SetPixel(637, 479, 13);
    machine->Draw().SetPixel(0, 0, 6);
    // A palette change recolours the attribute without touching display memory, so the pixel still
    // reads 13 below.
    machine->VgaCard().SetPalette(13, Rgb666{63, 0, 21});
    Frame frame = machine->CurrentFrame();
    EXPECT_EQ(frame.pixels[479 * 640 + 637], 13);
    EXPECT_EQ(frame.pixels[0], 6);
    EXPECT_EQ(frame.pixels[1], 0);
    EXPECT_EQ(frame.palette[13], (Rgb666{63, 0, 21}));

    machine->SetMode(ScreenMode::Cga);
    machine->Draw().SetPixel(1, 199, 2);
    frame = machine->CurrentFrame();
    ASSERT_EQ(frame.palette.size(), 4u);
    EXPECT_EQ(frame.pixels[199 * 320 + 1], 2);
    EXPECT_EQ(frame.pixels[199 * 320 + 0], 0);
    EXPECT_EQ(frame.palette[2], machine->CgaCard().Palette()[2]);
}

TEST(Machine, PresentsOnlyWhenTheScreenChanged) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    machine->PollKey();
    machine->PollKey();
    EXPECT_EQ(log.presents, 1);
    machine->Text().Print("x");
    machine->PollKey();
    machine->PollKey();
    EXPECT_EQ(log.presents, 2);
    machine->SetMode(ScreenMode::Vga);
    machine->PollKey();
    EXPECT_EQ(log.presents, 3);
    EXPECT_EQ(log.lastFrame.mode, ScreenMode::Vga);
    machine->Draw().SetPixel(5, 5, 3);
    machine->PollKey();
    EXPECT_EQ(log.presents, 4);
    machine->MouseDriver().Show();
    machine->PollKey();
    EXPECT_EQ(log.presents, 5);
    // Drawing what is already there (a mark redrawn in its colour) is no change.
    machine->Draw().SetPixel(5, 5, 3);
    machine->PollKey();
    EXPECT_EQ(log.presents, 5);
    machine->VgaCard().SetPalette(3, Rgb666{1, 2, 3});
    machine->PollKey();
    EXPECT_EQ(log.presents, 6);
}

TEST(Machine, EachFrameNamesThePixelsChangedSinceTheFramePresentedBefore) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    // The steps share one machine and each is measured against the frame presented before it, so
    // their order matters.
    struct Step {
        const char* what;
        std::function<void(Machine&)> act;
        int rows, pixels;  // the spans of the frame presented after it; -1: any
        bool paletteChanged;
    };
    const Step steps[] = {
        {"a text screen", [](Machine& m) { m.Text().Print("Text"); }, -1, -1, true},
        {"one character more", [](Machine& m) { m.Text().Print("!"); }, -1, -1, false},
        {"the VGA mode", [](Machine& m) { m.SetMode(ScreenMode::Vga); }, 480, 480 * 640, false},
        {"a pixel", [](Machine& m) { m.Draw().SetPixel(100, 7, 3); }, 1, 8, false},
        {"two pixels apart", [](Machine& m) { m.Draw().SetPixel(9, 300, 3), m.Draw().SetPixel(630, 300, 4); }, 1, 624, false},
        // A frame rendered but not presented between two draws (a script's shot): the span holds both.
        {"a pixel twice", [](Machine& m) { m.Draw().SetPixel(20, 8, 5), m.CurrentFrame(), m.Draw().SetPixel(200, 8, 5); }, 1, 192, false},
        {"a palette entry", [](Machine& m) { m.VgaCard().SetPalette(3, Rgb666{1, 2, 3}); }, 0, 0, true},
        {"a box", [](Machine& m) { m.Draw().FilledBox(10, 10, 50, 20, 6); }, 11, -1, false},
        {"the CGA mode", [](Machine& m) { m.SetMode(ScreenMode::Cga); }, 200, 200 * 320, true},
        {"a CGA pixel", [](Machine& m) { m.Draw().SetPixel(1, 199, 2); }, 1, 4, false},
        {"the text screen again", [](Machine& m) { m.SetMode(ScreenMode::Text43); }, 344, 344 * 640, true},
    };
    for (const Step& step : steps) {
        step.act(*machine);
        machine->PollKey();
        const Frame& frame = log.lastFrame;
        // kept was patched from the spans alone, except after a size change, so equality shows
        // that no changed pixel was left out.
        ASSERT_TRUE(std::equal(frame.pixels.begin(), frame.pixels.end(), log.kept.begin(), log.kept.end())) << step.what;
        if (step.rows >= 0) {
            EXPECT_EQ(log.changedRows, step.rows) << step.what;
        }
        if (step.pixels >= 0) {
            EXPECT_EQ(log.changedPixels, step.pixels) << step.what;
        }
        EXPECT_EQ(frame.paletteChanged, step.paletteChanged) << step.what;
    }
}

TEST(Machine, ReadingTheFrameChangesNothingTheDisplayIsGivenNext) {
    // A glyph drawn over and put back as it was: read in between (a
    // script's shot), the frame must not make its note go.
    auto drawOverAndRestore = [](Machine& m, bool readBetween) {
        m.SetMode(ScreenMode::Vga);
        // This presents the cleared screen, so what follows is measured against it and makes the
        // second of the two presents expected below.
        m.PollKey();
        m.Text().Locate(2, 3);
        m.Text().Print("A");
        // Row 2, column 3 is the cell at x 16, y 16, and the box below covers exactly its 8 by 16
        // pixels because both corners belong to it.
        const std::vector<uint8_t> cell = m.Draw().PixelsOf(16, 16, 8, 16);
        m.Draw().FilledBox(16, 16, 23, 31, 4);
        if (readBetween) {
            const Frame first = m.CurrentFrame();
            const std::vector<RowSpan> firstSpans(first.changed.begin(), first.changed.end());
            const std::vector<NotedGlyph> firstGlyphs(first.glyphs.begin(), first.glyphs.end());
            const Frame second = m.CurrentFrame();
            EXPECT_TRUE(std::equal(firstSpans.begin(), firstSpans.end(), second.changed.begin(), second.changed.end()));
            EXPECT_EQ(firstGlyphs.size(), second.glyphs.size());
            EXPECT_TRUE(second.glyphs.empty()) << "the note drawn over";
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) m.Draw().SetPixel(16 + x, 16 + y, cell[static_cast<size_t>(y) * 8 + x]);
        m.PollKey();
    };
    for (bool readBetween : {false, true}) {
        FakeDisplayLog log;
        auto machine = MakeMachine(log);
        drawOverAndRestore(*machine, readBetween);
        EXPECT_EQ(log.presents, 2) << readBetween;
        // One glyph again after the restore: the note counts as hidden while the box lies over it
        // and returns once the cell's pixels are put back.
        ASSERT_EQ(log.lastFrame.glyphs.size(), 1u) << readBetween;
        EXPECT_EQ(log.lastFrame.glyphs[0].character, 'A') << readBetween;
        EXPECT_TRUE(std::equal(log.lastFrame.pixels.begin(), log.lastFrame.pixels.end(), log.kept.begin(), log.kept.end()))
            << readBetween;
        // Presented, the changes are gone from the frame, and nothing is presented again.
        const Frame after = machine->CurrentFrame();
        EXPECT_TRUE(std::all_of(after.changed.begin(), after.changed.end(), [](const RowSpan& s) { return s.Empty(); }));
        machine->PollKey();
        EXPECT_EQ(log.presents, 2) << readBetween;
    }
}

TEST(Machine, AKeyPollThatFindsNothingBlocksBrieflyInsteadOfSpinning) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, {}, PcClock::Source::System);
    EXPECT_FALSE(machine->PollKey().has_value());
    ASSERT_EQ(log.waits.size(), 1u);
    // More than zero keeps a polling loop from taking the whole processor, and the small upper
    // bound keeps a program that works between polls moving.
    EXPECT_GT(log.waits[0], 0.0);
    EXPECT_LE(log.waits[0], 0.05);
}

TEST(Machine, KeysComeInTheOrderTheDisplayQueuedThem) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, [](int call, InputQueue& input) {
        // Call 2 is the third collection, so WaitKey goes round three times before it has a key.
        // The second key stays queued for the poll that follows.
        if (call == 2) {
            input.PushKey(Key::Char('a'));
            input.PushKey(Key::Scan(Scan::Up));
        }
    });
    EXPECT_EQ(machine->WaitKey(), Key::Char('a'));
    EXPECT_EQ(log.waits.size(), 3u);
    EXPECT_EQ(machine->PollKey(), Key::Scan(Scan::Up));
    EXPECT_FALSE(machine->PollKey().has_value());
}

TEST(Machine, WaitForEventReturnsOnAPointerMoveWithoutTakingKeys) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, [](int call, InputQueue& input) {
        // The first wait uses calls 0 and 1 and ends on the move, the second uses calls 2 and 3
        // and ends on the key, which it leaves in the queue.
        if (call == 1) input.PushPointerMove(20, 30);
        if (call == 3) input.PushKey(Key::Char('k'));
    });
    machine->WaitForEvent();
    EXPECT_EQ(log.waits.size(), 2u);
    machine->WaitForEvent();
    EXPECT_EQ(log.waits.size(), 4u);
    EXPECT_EQ(machine->PollKey(), Key::Char('k'));
}

TEST(Machine, PointerReportsReachTheMouseInTheirOrderBeforeTheProgramLooks) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, [](int call, InputQueue& input) {
        if (call == 0) {
            input.PushPointerButtons(1);
            input.PushPointerMove(700, 20);  // beyond the driver's column range
        }
        // Three reports in one collection must be applied in turn: the last move leaves the
        // pointer at 41, 51 with button state 2.
        if (call == 1) {
            input.PushPointerMove(40, 50);
            input.PushPointerButtons(2);
            input.PushPointerMove(41, 51);
        }
    });
    machine->MouseDriver().SetColumnRange(0, 319);
    machine->PollKey();
    MouseState first = machine->MouseDriver().Position();
    EXPECT_EQ(first.x, 319);
    EXPECT_EQ(first.y, 20);
    EXPECT_EQ(first.buttons, 1);
    // A busy program's key poll, without an idle point, gathers them too.
    machine->TakeTypedKey();
    MouseState second = machine->MouseDriver().Position();
    EXPECT_EQ(second.x, 41);
    EXPECT_EQ(second.y, 51);
    EXPECT_EQ(second.buttons, 2);
}

TEST(Machine, SleepOnTheVirtualClockPassesAtOnceAndKeepsTypedKeys) {
    FakeDisplayLog log;
    // A key arrives at each collection, and Sleep neither ends early for it nor drops it.
    auto machine = MakeMachine(log, [](int, InputQueue& input) { input.PushKey(Key::Char('z')); });
    double before = machine->Clock().Read().secondsSinceMidnight;
    machine->Sleep(2.5);
    EXPECT_DOUBLE_EQ(machine->Clock().Read().secondsSinceMidnight - before, 2.5);
    EXPECT_EQ(machine->PollKey(), Key::Char('z'));
}

TEST(Machine, ClosingTheWindowEndsEveryLaterWait) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, [](int call, InputQueue& input) {
        // Call 0 belongs to the first poll, which returns normally. WaitKey meets the request at
        // call 1, and the later poll throws too, because the request stays in force.
        if (call == 1) input.RequestClose();
    });
    EXPECT_FALSE(machine->PollKey().has_value());
    EXPECT_THROW(machine->WaitKey(), EndRequested);
    EXPECT_THROW(machine->PollKey(), EndRequested);
}

TEST(Machine, APromptsCursorBlinksInItsCellAndPresentsOnlyItsUnderline) {
    struct Case {
        ScreenMode mode;
        int cellHeight, firstLine, lastLine;
    };
    for (const Case c : {Case{ScreenMode::Text25, 16, 13, 14}, Case{ScreenMode::Text43, 8, 6, 7}}) {
        SCOPED_TRACE(c.cellHeight);
        FakeDisplayLog log;
        auto machine = MakeMachine(log);
        machine->SetMode(c.mode);
        TextScreen& text = machine->Text();
        // Clear fills the cells with colour 11, and the text is then printed in 14. A cursor of
        // colour 11 therefore takes its colour from the cell it stands in, not from the current
        // print colour.
        text.SetColour(11, 0);
        text.Clear();
        text.Locate(3, 1);
        text.SetColour(14, 0);
        text.Print("ENTER: ");  // the cursor stands in row 3, column 8
        // The scan lines of the cell at row 3 and this column that show anything.
        auto underlined = [&](const Frame& frame, int column = 8) {
            std::vector<int> lines;
            for (int line = 0; line < c.cellHeight; ++line)
                for (int x = 8 * (column - 1); x < 8 * column; ++x)
                    if (const uint8_t pixel = frame.pixels[static_cast<size_t>((2 * c.cellHeight + line) * frame.width + x)]) {
                        EXPECT_EQ(pixel, 11) << "in the cell's foreground colour";
                        lines.push_back(line);
                        break;
                    }
            return lines;
        };
        machine->SetPromptWaiting(true);
        // The clock starts at noon, at a turn of the blink: 0.1 s in, it is lit.
        machine->Sleep(0.1);
        ASSERT_TRUE(log.lastFrame.text && log.lastFrame.text->cursor);
        EXPECT_EQ(*log.lastFrame.text->cursor, (TextCursor{3, 8, true}));
        EXPECT_EQ(underlined(log.lastFrame), (std::vector<int>{c.firstLine, c.lastLine}));
        const int presents = log.presents;
        // Half a blink is 16/70 s, about 0.229 s. From 0.1 s this leads to 0.329 s, in the dark
        // half, and the next sleep to 0.557 s, in the second lit half.
        machine->Sleep(16.0 / 70.0);
        EXPECT_EQ(log.presents, presents + 1);
        EXPECT_FALSE(log.lastFrame.text->cursor->lit);
        EXPECT_TRUE(underlined(log.lastFrame).empty());
        EXPECT_EQ(log.changedRows, 2) << "a blink changes the underline's rows of one cell";
        EXPECT_EQ(log.changedPixels, 16);
        machine->Sleep(16.0 / 70.0);
        EXPECT_EQ(underlined(log.lastFrame), (std::vector<int>{c.firstLine, c.lastLine}));
        EXPECT_TRUE(std::equal(log.lastFrame.pixels.begin(), log.lastFrame.pixels.end(), log.kept.begin(), log.kept.end()));
        // Typing moves it on with the echo.
        text.Print("4");
        machine->Sleep(0.01);
        EXPECT_EQ(*log.lastFrame.text->cursor, (TextCursor{3, 9, true}));
        EXPECT_EQ(underlined(log.lastFrame, 9), (std::vector<int>{c.firstLine, c.lastLine}));
        machine->SetPromptWaiting(false);
        // Two half blinks cover both phases, so the cursor is gone and not just dark.
        for (int half = 0; half < 2; ++half) {
            machine->Sleep(16.0 / 70.0);
            EXPECT_FALSE(log.lastFrame.text->cursor);
            EXPECT_TRUE(underlined(log.lastFrame, 9).empty());
        }
    }
}

TEST(Machine, AWaitForAKeyAtAPromptWakesForEachTurnOfTheCursor) {
    FakeDisplayLog log;
    auto machine = MakeMachine(log, [](int call, InputQueue& input) {
        // Call 3 ends the first wait and call 7 the second, whose waits are calls 4 to 7.
        if (call == 3 || call == 7) input.PushKey(Key::Char('x'));
    });
    machine->WaitKey();
    EXPECT_DOUBLE_EQ(log.waits.front(), 0.5) << "without a prompt, the usual block";
    log.waits.clear();
    machine->SetPromptWaiting(true);
    machine->WaitKey();
    // The longest block is half a blink, 0.229 s, plus 2 ms; with the usual 0.5 s a turn of the
    // cursor would come late.
    for (double wait : log.waits) EXPECT_LE(wait, 16.0 / 70.0 + 0.002);
}

TEST(FrameRender, ArgbExpandsSixBitChannelsAndThePointerIsLaidOverTheWindowOnly) {
    // Six bits stretch to eight: 63 becomes 255, 42 becomes 170 (AA) and 21 becomes 85 (55), under
    // an opaque top byte.
    EXPECT_EQ(Argb(Rgb666{63, 42, 21}), 0xFFFFAA55u);
    EXPECT_EQ(Argb(Rgb666{0, 0, 0}), 0xFF000000u);

    FakeDisplayLog log;
    auto machine = MakeMachine(log);
    machine->SetMode(ScreenMode::Vga);
    machine->Draw().FilledBox(0, 0, 639, 479, 4);
    Mouse& mouse = machine->MouseDriver();
    mouse.SetDriverInstalled(true);
    mouse.SetColumnRange(0, 639);
    mouse.SetRowRange(0, 479);
    mouse.MoveTo(100, 50);
    mouse.Show();
    Frame frame = machine->CurrentFrame();
    std::vector<uint32_t> window(640 * 480);
    // The picture fills a window of its own size, so the scale is one to one and window pixels lie
    // at y * 640 + x.
    const PictureGeometry geometry{frame.width, frame.height, {0, 0, 640, 480}, {window.data(), 640, 480, 640}};
    ScaleRect(frame.pixels, ArgbColoursOf(frame.palette), {0, 0, frame.width, frame.height}, geometry);
    ASSERT_TRUE(frame.pointer.has_value());
    // The pointer goes on after the picture, which would otherwise paint over it.
    DrawPointer(*frame.pointer, geometry);
    // The standard arrow: its outline black, its inside white, beside it untouched.
    const uint32_t red = Argb(Vga::StandardPalette()[4]);
    EXPECT_EQ(window[50 * 640 + 100], 0xFF000000u);
    EXPECT_EQ(window[52 * 640 + 101], 0xFFFFFFFFu);
    EXPECT_EQ(window[50 * 640 + 110], red);
    EXPECT_EQ(window[50 * 640 + 120], red);
    EXPECT_EQ(machine->VgaCard().Pixel(101, 52), 4);  // display memory never sees the pointer
}
