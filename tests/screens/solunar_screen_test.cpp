/*
 * Drives the solunar screen with scripted input and compares the text screen with cells rebuilt
 * from ComputeSolunarDay, so the layout and the entry form are under test rather than the
 * astronomy. RunSolunar lets the script run out, which leaves the screen by a ScriptStop while the
 * machine keeps the last picture. Scripts can also hold expect lines, whose outcome shows in the
 * status of the stop. The last test replaces the script with a display that types ahead, because
 * there the screen has to return by itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "astro/solunar.h"
#include "core/observer.h"
#include "core/program_state.h"
#include "platform/displays/display.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"
#include "support/headless_machine.h"

namespace {

// Each angle is held twice, as degrees with minutes and as decimal degrees, and the two have to
// agree: 40 + 42/60 = 40.7.
ProgramState Observer4040(Edition edition) {
    ProgramState state(edition);
    state.observer.latitude = {40, 42, false, 40.7f};
    state.observer.longitude = {74, 0, false, 74.0f};
    state.observer.zone = 5;
    state.observer.dstFlag = 1;
    return state;
}

// Runs the solunar screen headless with a script; returns how the script ended.
ScriptStop RunSolunar(Machine& machine, ProgramState& state) {
    try {
        ShowSolunar(machine, state);
    } catch (const ScriptStop& stop) {
        return stop;
    }
    // The tests expect status 0 when a script runs out normally, so -1 marks a screen that
    // returned instead of waiting for a key.
    return ScriptStop{-1, "the screen returned"};
}

// The clock is fixed for repeatable runs; the month and year shown come from the script's line,
// not from this date.
std::unique_ptr<HeadlessMachine> ScriptedMachine(const std::string& script) {
    return std::make_unique<HeadlessMachine>(FileSystem(".", GV_DATA_DIR_FOR_TESTS), ClockSeconds("1990-06-21T12:00:00"),
                                             script);
}

// The cell as the table lays it out, written with printf.
std::string ExpectedCell(const SolunarDay& day, Edition edition) {
    char text[64];
    // Tested first because such a day has no times to print, only its number and the Moon. All
    // three formats are 39 characters wide, so the right column stays in place.
    if (day.noRiseOrSet) {
        std::snprintf(text, sizeof text, "       %2.0f    none    none  %5.1f%%      ", day.day, day.phasePercent);
    } else if (edition == Edition::Vga) {
        std::snprintf(text, sizeof text, "       %2.0f   %2.0f:%02.0f   %2.0f:%02.0f  %5.1f%%      ", day.day,
                      day.riseHour, day.riseMinute, day.setHour, day.setMinute, day.phasePercent);
    } else {
        // Minutes are padded with a space here and with a zero above: 6:04 in VGA is 6: 4 in CGA.
        std::snprintf(text, sizeof text, "       %2.0f   %2.0f:%2.0f   %2.0f:%2.0f  %5.1f%%      ", day.day,
                      day.riseHour, day.riseMinute, day.setHour, day.setMinute, day.phasePercent);
    }
    return text;
}

// As wide as one day's cell, for the left half of a last row that has no day.
const std::string blankCell(39, ' ');

// February 2000 has 29 days. The left column takes 1 to 14 and the right one 15 to 29, so the
// fifteenth row has a day on the right only.
TEST(SolunarScreen, OddMonthListsTwoColumnsWithTheLastLeftCellBlank) {
    auto machine = ScriptedMachine("line 2,2000\n");
    ProgramState state = Observer4040(Edition::Vga);
    EXPECT_EQ(RunSolunar(*machine, state).status, 0);
    const TextScreen& text = machine->Text();
    EXPECT_EQ(text.Rows(), 25);
    EXPECT_EQ(text.RowText(1), "      SOLUNAR DATA FOR:      Lat +40,42  Lon  +74, 0      February  2000" +
                                   std::string(8, ' '));
    EXPECT_EQ(text.RowText(2).substr(0, 59), std::string(19, ' ') + "(add one hour for daylight savings time)");
    EXPECT_EQ(text.RowText(4).substr(0, 72),
              "      Day  Sunrise  Sunset  Moon             Day  Sunrise  Sunset  Moon ");
    const Observer observer = ObserverOf(state.observer);
    // Row 5 + k holds day k on the left and day k + 14 on the right: row 6 shows 1 and 15, row 20
    // a blank and 29. Two cells of 39 and two spaces fill the 80 columns.
    for (int k = 1; k <= 15; ++k) {
        const std::string left =
            k == 15 ? blankCell : ExpectedCell(ComputeSolunarDay(float(k), 2, 2000, observer), Edition::Vga);
        const std::string right = ExpectedCell(ComputeSolunarDay(float(k + 14), 2, 2000, observer), Edition::Vga);
        EXPECT_EQ(text.RowText(5 + k), left + right + "  ") << "row " << 5 + k;
    }
    // The row after the last day must be empty, so no extra day was written.
    EXPECT_EQ(text.RowText(21), std::string(80, ' '));
    EXPECT_EQ(text.RowText(23).substr(0, 69),
              std::string(11, ' ') + "* * * * *  PRESS ANY KEY TO RETURN TO MAIN MENU  * * * * *");
    EXPECT_EQ(text.Cell(1, 7).foreground, 11);
    EXPECT_EQ(text.Cell(1, 30).foreground, 14);
    EXPECT_EQ(text.Cell(2, 20).foreground, 12);
    EXPECT_EQ(text.Cell(6, 9).foreground, 14);
    EXPECT_EQ(text.Cell(23, 12).foreground, 15);
}

// Days start on row 6 and the right column takes the odd day: 30 days end on row 20, 28 on row 19
// and 31 on row 21 with a blank left cell. Month 2.5 is accepted but lists no days. Years 0 and
// 3000 are the ends of the accepted range.
TEST(SolunarScreen, RowCountsFollowTheMonthLength) {
    struct Case {
        const char* entry;
        int lastRow;  // last screen row with a day; 5 when none
        bool lastLeftBlank;
    };
    // clang-format off
    const Case cases[] = {{"9,1990", 20, false}, {"2,1990", 19, false}, {"7,1990", 21, true},
                          {"2.5,1990", 5, true}, {"1,0", 21, true},    {"12,3000", 21, true}};
    // clang-format on
    for (const Case& c : cases) {
        auto machine = ScriptedMachine(std::string("line ") + c.entry + "\n");
        ProgramState state = Observer4040(Edition::Vga);
        EXPECT_EQ(RunSolunar(*machine, state).status, 0) << c.entry;
        const TextScreen& text = machine->Text();
        // The nine characters from offset 39 are the right cell up to and including its day
        // number. With no days listed there is nothing to look for.
        if (c.lastRow > 5) {
            EXPECT_NE(text.RowText(c.lastRow).substr(39, 9), std::string(9, ' ')) << c.entry;
        }
        EXPECT_EQ(text.RowText(c.lastRow + 1), std::string(80, ' ')) << c.entry;
        EXPECT_EQ(text.RowText(c.lastRow).substr(0, 39) == blankCell, c.lastLeftBlank) << c.entry;
    }
    auto machine = ScriptedMachine("line 2.5,1990\n");
    ProgramState state = Observer4040(Edition::Vga);
    RunSolunar(*machine, state);
    // The heading still names a month for 2.5, that of its whole part.
    EXPECT_NE(machine->Text().RowText(1).find("February"), std::string::npos);
}

// 13 and 0 miss the month range, 3001 and -1 the year range, and 1990.5 is refused for its
// fraction, although a month may have one. Each script then enters a good month, so it also proves
// that the form can still be completed.
TEST(SolunarScreen, RefusedEntriesAskAgainBelowTheMessage) {
    for (const char* bad : {"13,1990", "0,1990", "2,3001", "2,-1", "2,1990.5"}) {
        const std::string script = std::string("line ") + bad +
                                   "\nexpect INVALID ENTRY - RETRY\n"
                                   "expect                       * Use comma to separate month & year\n"
                                   "line 9,1990\nexpect September  1990\n";
        auto machine = ScriptedMachine(script);
        ProgramState state = Observer4040(Edition::Vga);
        const ScriptStop stop = RunSolunar(*machine, state);
        EXPECT_EQ(stop.status, 0) << '"' << bad << "\": " << stop.message;
    }
    // The message stands in colour 4 on the top row, the form again below it.
    auto machine = ScriptedMachine("line 13,1990\n");
    ProgramState state = Observer4040(Edition::Vga);
    try {
        ShowSolunar(*machine, state);
    } catch (const ScriptStop&) {
    }
    const TextScreen& text = machine->Text();
    EXPECT_EQ(text.RowText(1).substr(0, 21), "INVALID ENTRY - RETRY");
    EXPECT_EQ(text.Cell(1, 1).foreground, 4);
    const std::string title = "                 To enter month & year for Solunar data display";
    // The message pushes the form down by three rows: the title moves from row 1 to row 4 and the
    // prompt from row 12 to row 15.
    EXPECT_EQ(text.RowText(4), title + std::string(80 - title.size(), ' '));
    EXPECT_EQ(text.RowText(15).substr(0, 34), "                      ENTER M, Y: ");
    EXPECT_EQ(text.Cell(15, 23).foreground, 7);
}

// Text, one number, three numbers or nothing: the line entry itself asks
// again below the line, without the beep and the form's message.
TEST(SolunarScreen, ALineOfTheWrongShapeIsAskedAgainByTheLineEntry) {
    const std::string prompt = "                      ENTER M, Y: ";
    for (const std::string bad : {"abc", "", "2", "2,1990,3", "2,abc"}) {
        auto machine = ScriptedMachine("line " + bad + "\n");
        ProgramState state = Observer4040(Edition::Vga);
        RunSolunar(*machine, state);
        const TextScreen& text = machine->Text();
        const std::string title = "                 To enter month & year for Solunar data display";
        // The title is still on row 1, which shows that the form was not drawn again. The typed
        // line stays on row 12, the request to redo follows on row 13 and the new prompt on row
        // 14.
        EXPECT_EQ(text.RowText(1), title + std::string(80 - title.size(), ' ')) << '"' << bad << '"';
        EXPECT_EQ(text.RowText(12), prompt + bad + std::string(80 - prompt.size() - bad.size(), ' ')) << bad;
        EXPECT_EQ(text.RowText(13).substr(0, 17), "?Redo from start ") << '"' << bad << '"';
        EXPECT_EQ(text.RowText(14).substr(0, prompt.size()), prompt) << '"' << bad << '"';

        // The same line once more, now followed by a good one, to show that the repeated prompt
        // leads on to the table.
        auto again = ScriptedMachine("line " + bad + "\nline 9,1990\nexpect September  1990\n");
        ProgramState other = Observer4040(Edition::Vga);
        const ScriptStop stop = RunSolunar(*again, other);
        EXPECT_EQ(stop.status, 0) << '"' << bad << "\": " << stop.message;
    }
}

// A position typed as -0,30 and -0,15 keeps its minus signs in the header,
// as the menus show "-0 deg".
TEST(SolunarScreen, HeaderKeepsATypedMinusNought) {
    auto machine = ScriptedMachine("line 2,2000\n");
    ProgramState state = Observer4040(Edition::Vga);
    // The float -0.0f compares equal to 0 but keeps its sign bit. The decimal values are set
    // separately to match: -30/60 = -0.5 and -15/60 = -0.25.
    state.observer.latitude = TypedAngleOf(-0.0f, 30, true);
    state.observer.longitude = TypedAngleOf(-0.0f, 15, true);
    state.observer.latitude.decimal = -0.5f, state.observer.longitude.decimal = -0.25f;
    RunSolunar(*machine, state);
    EXPECT_EQ(machine->Text().RowText(1).substr(0, 72),
              "      SOLUNAR DATA FOR:      Lat  -0,30  Lon   -0,15      February  2000");
}

TEST(SolunarScreen, MinutesBelowTenByEdition) {
    // On the equator at Greenwich in March the Sun rises at 6:04.
    for (const Edition edition : {Edition::Vga, Edition::Cga}) {
        auto machine = ScriptedMachine("line 3,1990\n");
        ProgramState state(edition);
        const ScriptStop stop = RunSolunar(*machine, state);
        EXPECT_EQ(stop.status, 0);
        const SolunarDay day21 = ComputeSolunarDay(21, 3, 1990, ObserverOf(state.observer));
        // The comparison of editions means something only with a minute below ten, so the test
        // stops if the computed time ever changes.
        ASSERT_EQ(day21.riseMinute, 4);
        // March has 31 days, so the right column starts with the 16th on row 6 and the 21st is its
        // sixth row, 11. Offset 48 is the start of the right cell plus the nine characters up to
        // its day number.
        EXPECT_EQ(machine->Text().RowText(5 + 6).substr(39, 39), ExpectedCell(day21, edition));
        EXPECT_EQ(machine->Text().RowText(5 + 6).substr(48, 8), edition == Edition::Vga ? "    6:04" : "    6: 4");
    }
}

// At 70 degrees north the Sun does not set in June. The 30 days fill rows 6 to 20, and offset 9
// skips the day number to reach the two time columns.
TEST(SolunarScreen, PolarMonthShowsNoneButTheMoon) {
    auto machine = ScriptedMachine("line 6,1990\n");
    ProgramState state(Edition::Vga);
    state.observer.latitude.decimal = 70;
    state.observer.latitude.degrees = 70;
    RunSolunar(*machine, state);
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(machine->Text().RowText(row).substr(9, 16), "    none    none") << row;
}

// A display that hands over all its keys at the first chance, as a user typing
// ahead would, and ends the test when the screen waits for more.
class TypeAhead : public Display {
public:
    // A type of its own, so that a wait for input cannot be mistaken for a script's end.
    struct Waited {};
    explicit TypeAhead(std::string keys) : m_keys(std::move(keys)) {}
    void Present(const Frame&) override {}
    // The keys go in on the first call only, since they are cleared afterwards. A call with no
    // waiting time may find the queue empty; only a call prepared to wait with nothing left to
    // read throws.
    void CollectInput(InputQueue& input, double maxWaitSeconds) override {
        for (char c : m_keys) input.PushKey(Key::Char(static_cast<uint8_t>(c)));
        m_keys.clear();
        if (!input.HasKey() && maxWaitSeconds > 0) throw Waited{};
    }

private:
    std::string m_keys;
};

TEST(SolunarScreen, KeyPressedWhileRowsAppearReturnsAtOnce) {
    // The carriage return ends the month entry, which leaves x in the queue while the table is
    // being drawn.
    Machine machine(std::make_unique<TypeAhead>("7,1990\rx"), PcClock(PcClock::Source::Virtual, 0),
                    FileSystem(".", GV_DATA_DIR_FOR_TESTS));
    ProgramState state = Observer4040(Edition::Vga);
    EXPECT_NO_THROW(ShowSolunar(machine, state));  // returned without waiting for a key
    EXPECT_NE(machine.Text().RowText(1).find("July"), std::string::npos);
    // Row 6 is where day 1 would stand, so the screen left before any day remained on it.
    EXPECT_EQ(machine.Text().RowText(6), std::string(80, ' '));
    // A key left in the queue would be taken as input by whatever reads keys next.
    EXPECT_FALSE(machine.TakeTypedKey());  // the key was consumed
}

}  // namespace
