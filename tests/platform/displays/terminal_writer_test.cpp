/*
 * Checks the exact bytes that bring a terminal from what it shows to a new set of cells. Resize
 * comes first and tells whether it blanked the terminal; Show then compares the cells with those
 * the writer remembers and sends the differences. The expected bytes are put together by At and
 * Colours.
 */
#include "platform/displays/terminal_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr ColourDepth Depth = ColourDepth::TrueColour;
constexpr uint32_t White = 0xFFFFFF, Blue = 0x0000AA;

// Rows and columns count from 1, while the cell indices below count from 0: index 5 in a width of
// 4 is row 2, column 2.
std::string At(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }
// Foreground before background, the order the writer must keep too, since whole strings are
// compared.
std::string Colours(uint32_t foreground, uint32_t background) {
    TerminalColours colours(Depth);
    return colours.Sequence(colours.OfCharacter(foreground), ColourPlane::Foreground) +
           colours.Sequence(colours.OfCharacter(background), ColourPlane::Background);
}

}  // namespace

// The steps build on each other: cells and the writer's memory carry over, so their order matters.
// Each Show sets its colours anew, even if the step before ended in the same ones.
TEST(TerminalWriter, SendsOnlyTheCellsThatDifferFromWhatTheTerminalShows) {
    TerminalWriter writer(Depth);
    std::string out;
    ASSERT_TRUE(writer.Resize(4, 3, out));
    EXPECT_EQ(out, "\x1b[0m\x1b[2J");
    std::vector<ShownCell> cells(12);
    const std::vector<uint8_t> everyRow(3, 1);
    struct Step {
        const char* what;
        std::vector<std::pair<int, ShownCell>> set;  // cell index, what it becomes
        std::vector<uint8_t> rowsToCompare;
        std::string expected;
    };
    const Step steps[] = {
        {"a blank terminal as laid out", {}, everyRow, ""},
        {"one cell", {{5, {U'A', White, Blue}}}, everyRow, At(2, 2) + Colours(White, Blue) + "A"},
        {"two cells side by side: one cursor move, the colours set once",
         {{8, {U'x', White, Blue}}, {9, {U'y', White, Blue}}},
         everyRow,
         At(3, 1) + Colours(White, Blue) + "xy"},
        {"the same cells again", {}, everyRow, ""},
        {"a changed row not to compare", {{0, {U'z', White, 0}}}, {0, 1, 1}, ""},
        {"compared, it is sent, each run of changed cells after a cursor move",
         {{3, {U'w', White, 0}}},
         everyRow,
         At(1, 1) + Colours(White, 0) + "z" + At(1, 4) + "w"},
        {"a character in other colours", {{6, {U'\u2580', Blue, White}}}, everyRow, At(2, 3) + Colours(Blue, White) + "\u2580"},
    };
    for (const Step& step : steps) {
        // Cell 0, changed in the step that skips its row, is still different in the next step,
        // which sends it along with cell 3. A skipped row must not be remembered as shown.
        for (const auto& [index, cell] : step.set) cells[static_cast<size_t>(index)] = cell;
        out.clear();
        writer.Show(cells, step.rowsToCompare, out);
        EXPECT_EQ(out, step.expected) << step.what;
    }
    out.clear();
    EXPECT_FALSE(writer.Resize(4, 3, out));
    EXPECT_EQ(out, "");
    // A new size blanks the terminal: every cell not blank is sent again.
    EXPECT_TRUE(writer.Resize(2, 1, out));
    out.clear();
    // The second cell is blank, as the terminal is after the resize, so only the first is sent.
    writer.Show(std::vector<ShownCell>{{U'a', White, 0}, {}}, std::vector<uint8_t>{1}, out);
    EXPECT_EQ(out, At(1, 1) + Colours(White, 0) + "a");
    // Forgotten (the terminal may show anything), the same size blanks it again.
    writer.Forget();
    out.clear();
    EXPECT_TRUE(writer.Resize(2, 1, out));
    EXPECT_EQ(out, "\x1b[0m\x1b[2J");
}

// In a palette, a row of half blocks of a colour the palette has nothing near
// is told in two entries by turns; the same colour behind a character in one.
TEST(TerminalWriter, DithersOnlyThePicturesHalfBlocks) {
    constexpr uint32_t NightLand = 0x003000;
    TerminalWriter writer(ColourDepth::Palette256);
    std::string out;
    writer.Resize(8, 2, out);
    std::vector<ShownCell> cells(16);
    for (int column = 0; column < 8; ++column) {
        cells[static_cast<size_t>(column)] = {UpperHalfBlock, NightLand, NightLand};
        cells[static_cast<size_t>(8 + column)] = {U'#', NightLand, NightLand};
    }
    out.clear();
    writer.Show(cells, std::vector<uint8_t>{1, 1}, out);
    const size_t secondRow = out.find("\x1b[2;1H");
    // The output is split at the move to row 2; without that move the substr below would throw.
    ASSERT_NE(secondRow, std::string::npos) << out;
    // The palette entries told, foreground and background alike.
    auto entries = [](const std::string& bytes) {
        std::set<std::string> found;
        // Matches both 38;5;n and 48;5;n and keeps only n, so an entry used in both planes counts
        // once.
        const std::regex sgr("\x1b\\[[34]8;5;([0-9]+)m");
        for (std::sregex_iterator at(bytes.begin(), bytes.end(), sgr), end; at != end; ++at) found.insert((*at)[1].str());
        return found;
    };
    EXPECT_EQ(entries(out.substr(0, secondRow)).size(), 2u) << out;
    EXPECT_EQ(entries(out.substr(secondRow)).size(), 1u) << out;
}
