// The blinking text cursor of a prompt as a user sees it, in shots of both
// programs taken at two instants half a blink apart: the underline in the
// cell where the next character goes in one, not in the other, and no
// cursor while a menu waits for a key.
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace {

constexpr const char* HalfBlinkSeconds = "0.2285714";  // 16 frames at 70 Hz

// Pixels of the two shots that differ, as (x, y).
std::vector<std::pair<int, int>> Differences(const IndexedImage& a, const IndexedImage& b) {
    std::vector<std::pair<int, int>> differing;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) differing.emplace_back(x, y);
    return differing;
}

TEST(PromptCursor, BlinksUnderTheNextCharacterOnlyWhileAPromptWaits) {
    for (const char* program : {GV_GVV30_PATH, GV_GVC30_PATH}) {
        SCOPED_TRACE(program);
        TempDir dir;
        std::string script = "key ESC\nkey C\nwait 0.1\nshot menu-1.png\nwait " + std::string(HalfBlinkSeconds) +
                             "\nshot menu-2.png\nkey T\ntype 21\nwait " + HalfBlinkSeconds + "\nshot prompt-1.png\nwait " +
                             HalfBlinkSeconds + "\nshot prompt-2.png\n";
        ScriptedRun run;
        run.program = program;
        run.script = script;
        const RunResult result = RunScript(dir, run);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;

        const IndexedImage menu1 = ReadIndexedPng(dir.Root() / "menu-1.png");
        const IndexedImage menu2 = ReadIndexedPng(dir.Root() / "menu-2.png");
        EXPECT_TRUE(Differences(menu1, menu2).empty()) << "a menu waiting for a key shows no cursor";

        // "Enter HH,MM  21" on row 14: the cursor in column 16, scan lines 13 and 14.
        const IndexedImage first = ReadIndexedPng(dir.Root() / "prompt-1.png");
        const IndexedImage second = ReadIndexedPng(dir.Root() / "prompt-2.png");
        ASSERT_EQ(first.width, 640);
        ASSERT_EQ(first.height, 400);
        std::vector<std::pair<int, int>> underline;
        for (int y : {13 * 16 + 13, 13 * 16 + 14})
            for (int x = 15 * 8; x < 16 * 8; ++x) underline.emplace_back(x, y);
        EXPECT_EQ(Differences(first, second), underline);
        const bool firstLit = first.At(120, 221) != 0;
        const IndexedImage& lit = firstLit ? first : second;
        const IndexedImage& dark = firstLit ? second : first;
        for (auto [x, y] : underline) {
            EXPECT_EQ(lit.At(x, y), 11) << "the form's cells are light cyan: " << x << ',' << y;
            EXPECT_EQ(dark.At(x, y), 0) << x << ',' << y;
        }
    }
}

}  // namespace
