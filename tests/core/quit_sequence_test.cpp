// The quit sequence and the window-close clean-up, run on a machine whose
// display types the keys the test gives it.
#include "core/quit.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/program_state.h"
#include "platform/displays/display.h"
#include "platform/machine.h"
#include "platform/script_runner.h"
#include "support/run_program.h"

namespace {

// A display that shows nothing and types one queued key per call.
class TypingDisplay : public Display {
public:
    explicit TypingDisplay(std::deque<Key> keys) : m_keys(std::move(keys)) {}
    void Present(const Frame&) override {}
    void CollectInput(InputQueue& input, double) override {
        if (m_keys.empty())
            throw std::runtime_error("TypingDisplay: waited for a key that the test did not give");
        input.PushKey(m_keys.front());
        m_keys.pop_front();
    }

private:
    std::deque<Key> m_keys;
};

// Records that the exit screen was drawn by leaving a mark on the text screen.
void MarkingExitScreen(Machine& machine) {
    machine.SetMode(ScreenMode::Text25);
    machine.Text().Print("EXIT SCREEN");
}

struct QuitFixture {
    TempDir dir;
    std::unique_ptr<Machine> machine;

    explicit QuitFixture(std::deque<Key> keys = {}) {
        machine = std::make_unique<Machine>(std::make_unique<TypingDisplay>(std::move(keys)),
                                            PcClock(PcClock::Source::Virtual, 0), FileSystem(dir.WorkDir(), dir.Root()));
        for (const char* name : {"TEMPMAP.BLU", "VVTERM.GRN", "TEMP.DUM", "KEEP.DAT"})
            machine->Files().WriteScratch(name, {'x'});
    }
    std::vector<std::string> ScratchFilesLeft() const { return machine->Files().ScratchNames(); }
};

TEST(QuitSequence, VgaSavesResetsTheMouseWaitsAndLeavesAClearedPlainScreen) {
    QuitFixture f({Key::Char('x')});
    ProgramState state(Edition::Vga);
    state.vgaMap.mapOptions.mapNumber = 2;  // a map option changed on the map
    state.vgaMap.mouseDriverPresent = 1;
    f.machine->MouseDriver().SetDriverInstalled(true);
    f.machine->MouseDriver().Show();
    QuitProgram(*f.machine, state, MarkingExitScreen);

    EXPECT_EQ(f.dir.ReadWorkFile("GVV30.DAT").substr(0, 6), "0,0,0,");
    EXPECT_NE(f.dir.ReadWorkFile("GVV30.DAT").find(",2,0\r\n"), std::string::npos) << f.dir.ReadWorkFile("GVV30.DAT");
    EXPECT_FALSE(f.machine->MouseDriver().Visible());
    EXPECT_EQ(f.ScratchFilesLeft(), std::vector<std::string>{"KEEP.DAT"});
    const TextScreen& text = f.machine->Text();
    EXPECT_EQ(f.machine->Mode(), ScreenMode::Text25);
    EXPECT_EQ(text.RowText(1), std::string(80, ' '));  // the exit screen is gone
    EXPECT_EQ(text.Cell(1, 1), (TextCell{' ', 7, 0}));
    EXPECT_EQ(text.Foreground(), 7);
    EXPECT_EQ(text.Background(), 0);
}

TEST(QuitSequence, CgaNeitherSavesNorDeletes) {
    QuitFixture f({Key::Char('x')});
    ProgramState state(Edition::Cga);
    QuitProgram(*f.machine, state, MarkingExitScreen);
    EXPECT_FALSE(f.dir.WorkFileExists("GVC30.DAT"));
    EXPECT_EQ(f.ScratchFilesLeft().size(), 4u);
    EXPECT_EQ(f.machine->Text().RowText(1), std::string(80, ' '));
}

TEST(QuitSequence, ClosingTheWindowSavesAndCleansUpLikeQuitWithoutWaiting) {
    QuitFixture vga;  // no keys: any wait would fail the test
    ProgramState state(Edition::Vga);
    state.observer.zone = 23;
    CloseProgram(*vga.machine, state);
    EXPECT_EQ(vga.dir.ReadWorkFile("GVV30.DAT").substr(0, 3), "23,");
    EXPECT_TRUE(vga.dir.WorkFileExists("HLITEV30.DAT"));
    EXPECT_EQ(vga.ScratchFilesLeft(), std::vector<std::string>{"KEEP.DAT"});

    QuitFixture cga;
    ProgramState cgaState(Edition::Cga);
    CloseProgram(*cga.machine, cgaState);
    EXPECT_FALSE(cga.dir.WorkFileExists("GVC30.DAT"));
    EXPECT_EQ(cga.ScratchFilesLeft().size(), 4u);
}

}  // namespace
