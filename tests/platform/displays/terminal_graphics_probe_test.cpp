/*
 * Feeds a probe the escape sequences a terminal replies with and checks what it concludes about
 * graphics, cell size and sixel width. The probe keeps state from one TakeAnswer to the next, so
 * the table-driven tests build a new one for each case. The cell size test keeps a single probe
 * instead, because there the order of the answers matters.
 */
#include "platform/displays/terminal_graphics_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TerminalGraphicsProbe, TellsTheGraphicsFromTheAnswersUpToTheDeviceAttributes) {
    struct Case {
        std::vector<std::string> answers;
        bool answered;
        TerminalGraphics graphics;
    };
    // The device attributes reply, ending in "c", closes the exchange: a kitty OK without it
    // leaves Answered false and Graphics at None. A garbled one still closes it, but its 4 then
    // counts for nothing.
    const Case cases[] = {
        {{"\x1b[?63;1;2;4;6;9;15;16;22;28c"}, true, TerminalGraphics::Sixel},  // xterm -ti vt340
        {{"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"}, true, TerminalGraphics::None},
        {{"\x1b[?4c"}, true, TerminalGraphics::Sixel},
        {{"\x1b[?62;14;44c"}, true, TerminalGraphics::None},  // 14 and 44 are not 4
        {{"\x1b[?1;2c"}, true, TerminalGraphics::None},       // a VT100
        {{"\x1b_Gi=31;OK\x1b\\", "\x1b[?62;22c"}, true, TerminalGraphics::Kitty},
        {{"\x1b_Gi=31;OK\x1b\\", "\x1b[?62;4;22c"}, true, TerminalGraphics::Kitty},  // both: kitty's full colour
        {{"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\", "\x1b[?62c"}, true, TerminalGraphics::None},
        {{"\x1b_Gi=7;OK\x1b\\", "\x1b[?62c"}, true, TerminalGraphics::None},  // not our query's image
        {{"\x1b_Gi=31;OK\x1b\\"}, false, TerminalGraphics::None},             // not all answers in yet
        {{"\x1b[?62;x;4c"}, true, TerminalGraphics::None},                    // garbled
        {{}, false, TerminalGraphics::None},
    };
    for (const Case& c : cases) {
        TerminalGraphicsProbe probe;
        std::string all;
        for (const std::string& answer : c.answers) probe.TakeAnswer(answer), all += answer;
        EXPECT_EQ(probe.Answered(), c.answered) << all;
        EXPECT_EQ(probe.Graphics(), c.graphics) << all;
    }
}

TEST(TerminalGraphicsProbe, TakesTheCellSizeOrDividesTheTextArea) {
    TerminalGraphicsProbe probe;
    EXPECT_FALSE(probe.Cell(80, 24).Known());
    // Both size reports give height before width. Dividing 800 by 80 columns and 480 by 24 rows
    // makes the cell 10 x 20.
    probe.TakeAnswer("\x1b[4;480;800t");  // text area 800 x 480 pixels
    EXPECT_EQ(probe.Cell(80, 24), (CellPixels{10, 20}));
    probe.TakeAnswer("\x1b[6;17;9t");  // a cell 9 x 17: told outright, it wins
    EXPECT_EQ(probe.Cell(80, 24), (CellPixels{9, 17}));
    probe.TakeAnswer("\x1b[6;17t");  // too few numbers: ignored
    EXPECT_EQ(probe.Cell(80, 24), (CellPixels{9, 17}));
}

TEST(TerminalGraphicsProbe, TakesTheLargestSixelImageWhereTheTerminalTellsIt) {
    struct Case {
        const char* answer;
        int width;
    };
    // The numbers are item, status, width and height; a width counts only for item 2 with status
    // 0.
    const Case cases[] = {
        {"\x1b[?2;0;1000;1000S", 1000},
        {"\x1b[?2;3;0;0S", 0},   // an error: nothing known
        {"\x1b[?1;0;256S", 0},   // the number of colour registers
        {"\x1b[?2;0;4096S", 0},  // garbled: no height
    };
    for (const Case& c : cases) {
        TerminalGraphicsProbe probe;
        probe.TakeAnswer(c.answer);
        // Adding 1 skips the escape byte, so a failure message prints as text instead of acting on
        // the terminal.
        EXPECT_EQ(probe.LargestSixelWidth(), c.width) << c.answer + 1;
    }
}
