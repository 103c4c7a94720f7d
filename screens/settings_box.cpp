// The present-settings box of the two menus: date, time, position, zone and
// standard/daylight time in a frame of stars, columns 15 to 67.
#include "screens/settings_box.h"

#include <string>

#include "core/program_state.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "screens/text_forms.h"

namespace {

// Draws the present settings as one framed block, working downward with a single row counter that
// each printed line advances. The style decides only how the block begins: the main menu carries
// its title in the frame line, the change menu spends an extra row on it. Everything below moves
// with the counter, so both layouts share the same code. The program state is only read here.
constexpr int FirstRow = 3;
// Numbers start one column before text because plain number print puts a sign position first: a
// positive zone 5 printed from column 47 shows its digit in column 48, in line with the
// standard/daylight text.
constexpr int FrameColumn = 15, LabelColumn = 20, NumberColumn = 47, TextColumn = 48, RightFrameColumn = 67;

const char* const MainMenuTopLine = "* * * * * * * * * PRESENT  SETTINGS * * * * * * * * *";
const char* const PlainFrameLine = "* * * * * * * * * * * * * * * * * * * * * * * * * * *";

// A negative year takes one position more, which moves the closing star.
const char* const DateFormat = "              &    &                       ##&##&####         &";
// The fifth year position shifts the last field from column 67 to 68, so on this row the star
// stands one column outside the frame.
const char* const NegativeYearDateFormat = "              &    &                       ##&##&#####         &";
const char* const TimeFormat = "              &    &                       ##&##              &";

// Tabs from the start of the row to column, blanking the cells before it, and prints s there.
void PrintAfterTab(TextScreen& text, int row, int column, const std::string& s) {
    text.LocateRow(row);
    text.Tab(column);
    text.Print(s);
}

// Degrees and minutes are separate numbers, so an angle between 0 and -1 degree has no sign in its
// degrees value; the negativeZero flag carries it, and the row then reads "-0 deg" before the
// minutes.
void PrintPositionRow(TextScreen& text, int row, const char* label, const TypedAngle& angle) {
    PrintAfterTab(text, row, FrameColumn, "*");
    text.Tab(LabelColumn);
    text.Print(label);
    text.Tab(NumberColumn);
    PrintDegrees(text, angle.degrees, angle.negativeZero);
    text.Print("deg ");
    text.PrintNumber(angle.minutes);
    text.Print("min");
    text.Tab(RightFrameColumn);
    text.PrintLine("*");
}

void PrintFrameSides(TextScreen& text, int row) {
    PrintAfterTab(text, row, FrameColumn, "*");
    text.Tab(RightFrameColumn);
    text.PrintLine("*");
}

}  // namespace

// The returned row depends on the style: from row 3 the main menu ends on row 11, and the change
// menu's title row moves that to 12. A row added to the box must advance the counter too, or the
// next one overprints it.
int DrawSettingsBox(Machine& machine, const ProgramState& state, SettingsBoxStyle style) {
    TextScreen& text = machine.Text();
    text.SetColour(11, 0);
    int row = FirstRow;
    if (style == SettingsBoxStyle::MainMenu) {
        PrintAfterTab(text, row++, FrameColumn, MainMenuTopLine);
    } else {
        PrintAfterTab(text, row++, FrameColumn, PlainFrameLine);
        PrintAfterTab(text, row, FrameColumn, "*");
        text.Tab(34);
        text.Print("PRESENT SETTINGS");
        text.Tab(RightFrameColumn);
        text.PrintLine("*");
        ++row;
    }
    PrintFrameSides(text, row++);

    text.LocateRow(row++);
    // The sign alone picks the format, so year -5 also gets the wider one.
    text.PrintLine(Format(state.clock.year < 0 ? NegativeYearDateFormat : DateFormat,
                          {std::string("*"), std::string("DATE:"), double(state.clock.month), std::string("/"),
                           double(state.clock.day), std::string("/"), double(state.clock.year), std::string("*")}));
    text.LocateRow(row++);
    text.PrintLine(Format(TimeFormat, {std::string("*"), std::string("TIME:"), double(state.clock.hour),
                                       std::string(":"), double(state.clock.minute), std::string("*")}));

    PrintPositionRow(text, row++, "LATITUDE:", state.observer.latitude);
    PrintPositionRow(text, row++, "LONGITUDE:", state.observer.longitude);

    PrintAfterTab(text, row++, FrameColumn, "*");
    text.Tab(LabelColumn);
    text.Print("TIME ZONE:");
    text.Tab(NumberColumn);
    text.PrintNumber(state.observer.zone);
    text.Tab(RightFrameColumn);
    text.PrintLine("*");

    PrintAfterTab(text, row++, FrameColumn, "*");
    text.Tab(LabelColumn);
    text.Print("STD/DST:");
    text.Tab(TextColumn);
    text.Print(state.observer.dstText);
    text.Tab(RightFrameColumn);
    text.PrintLine("*");

    PrintAfterTab(text, row, FrameColumn, PlainFrameLine);
    return row;
}
