// The highlighted locations menu: lists up to ten locations, adds one
// (position, then comment) and deletes one or all. Every way out saves the
// settings and locations files, merged with what other running copies saved.
#include <optional>
#include <string>

#include "core/program_state.h"
#include "core/settings.h"
#include "platform/line_entry.h"
#include "platform/machine.h"
#include "screens/location_rules.h"
#include "screens/screen_calls.h"
#include "screens/text_forms.h"

namespace {

// Runs a key loop over the location list in the program state: A and D change that list in memory,
// and the settings are saved in one place at the foot of the loop. Slots 1 to locationCount hold
// the list, and a deletion closes the gap and resets the slot it frees. The list is refreshed on
// entry and again before an addition, so that the limit is tested against what other copies have
// saved. The drawn flag decides whether a turn of the loop repaints the menu.
constexpr std::string_view FrameLine =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// Leaves the line open: the caller tabs to its columns from left to right and then closes the row
// with EndFrameRow.
void FrameRow(TextScreen& text) {
    text.Tab(6);
    text.Print("*");
}
void EndFrameRow(TextScreen& text) {
    text.Tab(76);
    text.PrintLine("*");
}

void PrintListedAngle(TextScreen& text, float decimalDegrees) {
    const ListedAngle a = ListedAngleOf(decimalDegrees);
    // The sign is passed separately because the degrees alone can be zero: -0.2 has 0 whole
    // degrees but must still show a minus. -26.1333 gives -26 here and 8 in PrintMinutes.
    PrintDegrees(text, a.negative ? -a.degrees : a.degrees, a.negative);
    text.Print("deg");
}

void PrintMinutes(TextScreen& text, float decimalDegrees) {
    text.PrintNumber(ListedAngleOf(decimalDegrees).minutes);
    text.Print("min");
}

// The column header and one row per location, in colour 11 on 0.
void PrintListing(TextScreen& text, const HighlightedLocations& highlighted) {
    FrameRow(text);
    // The first element names std::pair and so sets the type of the other three.
    for (auto [column, heading] : {std::pair{10, "#"}, {23, "LAT"}, {44, "LONG"}, {60, "COMMENT"}}) {
        text.Tab(column);
        text.Print(heading);
    }
    EndFrameRow(text);
    for (int i = 1; i <= highlighted.locationCount; ++i) {
        const HighlightedLocation& location = highlighted.locations[i];
        FrameRow(text);
        text.Tab(9);
        text.PrintNumber(static_cast<float>(i));
        text.Tab(17);
        PrintListedAngle(text, location.latitude);
        text.Tab(25);
        PrintMinutes(text, location.latitude);
        text.Tab(38);
        PrintListedAngle(text, location.longitude);
        text.Tab(46);
        PrintMinutes(text, location.longitude);
        text.Tab(60);
        // The cut keeps a longer comment off the frame: 15 characters from column 60 end in column
        // 74, short of the star in column 76.
        text.Print(std::string_view(location.comment).substr(0, MaxCommentLength));
        EndFrameRow(text);
    }
}

void DrawMenu(TextScreen& text, const HighlightedLocations& highlighted) {
    ClearInColour(text, 12);
    PrintAt(text, 1, 16, "H I G H L I G H T E D    L O C A T I O N S    M E N U");
    text.SetColour(11, 0);
    PrintAt(text, 3, 6, FrameLine);
    text.NewLine();
    // An empty list gets a frame of three rows with NONE in the middle, without the column header.
    if (highlighted.locationCount == 0) {
        FrameRow(text);
        EndFrameRow(text);
        FrameRow(text);
        text.Tab(40);
        text.Print("NONE");
        EndFrameRow(text);
        FrameRow(text);
        EndFrameRow(text);
    } else {
        PrintListing(text, highlighted);
    }
    text.Tab(6);
    text.PrintLine(FrameLine);
    text.NewLine();
    for (const char* option : {"A to ADD a location (limit 10)", "D to DELETE one or more locations",
                               "R to RETURN to the CHANGE MENU"}) {
        text.Tab(26);
        text.PrintLine(option);
    }
    text.NewLine();
    text.NewLine();
    text.SetColour(14, 0);
    text.Tab(32);
    text.Print("ENTER A, D or R");
}

// Assigning a fresh value resets every field, including one added to the struct later.
void ClearLocation(HighlightedLocation& location) { location = HighlightedLocation{}; }

// Deletes one location or all of them, then returns to the menu; only a refused entry repeats the
// loop. The change is made in memory, and LocationsMenu saves it when the user leaves.
void DeleteLocations(Machine& machine, HighlightedLocations& highlighted) {
    TextScreen& text = machine.Text();
    for (;;) {
        ClearInColour(text, 11);
        PrintAt(text, 1, 6, FrameLine);
        text.NewLine();
        PrintListing(text, highlighted);
        text.Tab(6);
        text.PrintLine(FrameLine);
        text.NewLine();
        text.NewLine();
        text.SetColour(14, 0);
        const std::optional<std::string> typed =
            EnterText(machine, "         ENTER # OF LOCATION TO BE DELETED (A for All; N for None): ");
        if (!typed) return;
        const std::string& answer = *typed;
        if (answer == "N" || answer == "n") return;
        if (answer == "A" || answer == "a") {
            highlighted.locationCount = 0;
            // Goes through all the slots up to MaxLocations, since the count is already zero and
            // no longer tells which were in use.
            for (int i = 1; i <= MaxLocations; ++i) ClearLocation(highlighted.locations[i]);
            return;
        }
        if (const std::optional<int> k = LocationToDelete(answer, highlighted.locationCount)) {
            // Closes the gap in ascending order, so that each slot is copied before it is
            // overwritten. Deleting 2 of 5 moves 3, 4 and 5 down to 2, 3 and 4; deleting the last
            // one moves nothing.
            for (int i = *k; i < highlighted.locationCount; ++i)
                highlighted.locations[i] = highlighted.locations[i + 1];
            // Must come before the count drops, while the count still names the old last slot, now
            // a duplicate or the deleted entry itself.
            ClearLocation(highlighted.locations[highlighted.locationCount]);
            --highlighted.locationCount;
            return;
        }
        text.SetColour(12, 0);
        text.NewLine();
        text.NewLine();
        text.PrintLine("        INVALID - ENTRY MUST BE 'A', 'N', OR # OF AN EXISTING LOCATION");
        text.NewLine();
        text.PrintLine("                           Press any key to re-enter");
        text.SetColour(14, 0);
        machine.WaitKey();
    }
}

// Asks until the comment is accepted, or the user leaves.
std::optional<std::string> AskComment(Machine& machine) {
    TextScreen& text = machine.Text();
    for (;;) {
        ClearInColour(text, 11);
        PrintRows(text, 5,
                  {"                  Enter comment for location - (name of city, etc.)",
                   "                         Limit of 15 characters - no commas.",
                   "                          If no comment, press RETURN key."});
        text.SetColour(14, 0);
        text.Locate(9, 1);
        std::optional<std::string> comment = EnterText(machine, "                                 COMMENT: ");
        if (!comment) return std::nullopt;
        const CommentProblem problem = CheckComment(*comment);
        // The text goes back as typed; NewLocation does the padding that depends on the edition.
        if (problem == CommentProblem::None) return comment;
        text.SetColour(7, 0);
        PrintAt(text, 12, 1,
                problem == CommentProblem::TooLong ? "                          INVALID ENTRY - 15 CHARACTERS MAX"
                                                   : "                          INVALID ENTRY - NO QUOTATION MARKS");
        text.NewLine();
        text.NewLine();
        text.PrintLine("                          Press any key to re-enter comment");
        machine.WaitKey();
    }
}

// Only GazetteerShown makes the menu close; after Added or Left the user stays in it.
enum class AddResult {
    Added,
    GazetteerShown,
    Left
};

// Needs a free slot, which LocationsMenu checks before the call. The list is touched only once
// both the position and the comment are in, so leaving either form changes nothing.
AddResult AddLocation(Machine& machine, Edition edition, HighlightedLocations& highlighted) {
    const PositionAnswer answer = PositionEntry(machine, edition);
    if (answer.end == PositionEnd::GazetteerShown) return AddResult::GazetteerShown;
    if (answer.end == PositionEnd::Left) return AddResult::Left;
    const std::optional<std::string> comment = AskComment(machine);
    if (!comment) return AddResult::Left;
    // The count goes up first because slots start at 1: with 9 locations the new one lands in slot
    // 10.
    ++highlighted.locationCount;
    highlighted.locations[highlighted.locationCount] = NewLocation(edition, answer.position, *comment);
    return AddResult::Added;
}

// Writes over the menu and returns without waiting for a key; the message stays until the menu is
// drawn again.
void ShowLimitMessage(TextScreen& text) {
    text.SetColour(15, 0);
    PrintAt(text, 21, 1, "                      INVALID ENTRY - LIMIT OF TEN LOCATIONS");
    PrintAt(text, 22, 1, "                                Enter (D) or (R)");
}

}  // namespace

void LocationsMenu(Machine& machine, ProgramState& state) {
    EnsureTextScreen(machine);
    TextScreen& text = machine.Text();
    // Other running copies may have added or deleted locations meanwhile.
    RefreshLocations(machine, state);
    // False when another screen has covered the menu. A key without a meaning leaves it true, so
    // the menu is not repainted for it.
    bool drawn = false;
    for (;;) {
        if (!drawn) DrawMenu(text, state.highlighted);
        drawn = true;
        const Key key = machine.WaitKey();
        bool leave = false;
        if (key.IsLetter('A')) {
            // A copy, not a reference, because the refresh on the next line may change the list it
            // is compared with.
            const HighlightedLocations shown = state.highlighted;
            RefreshLocations(machine, state);
            if (state.highlighted.locationCount >= MaxLocations) {
                // Repaints only if the refresh brought a different list, and does so before the
                // message, which clearing the screen would wipe out.
                if (state.highlighted != shown) DrawMenu(text, state.highlighted);
                ShowLimitMessage(text);
                // The drawn flag is still true here, so the next turn keeps the message on the
                // screen.
                continue;
            }
            drawn = false;
            leave = AddLocation(machine, state.edition, state.highlighted) == AddResult::GazetteerShown;
        } else if (key.IsLetter('D')) {
            DeleteLocations(machine, state.highlighted);
            drawn = false;
        } else if (key.IsLetter('R')) {
            leave = true;
        }
        // Additions and deletions stop here and go round again; only R or a shown gazetteer
        // reaches the save.
        if (!leave) continue;
        // An addition that another copy's additions left no room for is
        // refused here: the list as saved, and the limit message.
        if (SaveSettings(machine, state) == 0) return;
        // The save did not return 0, so the menu stays open with the current list instead of
        // closing.
        DrawMenu(text, state.highlighted);
        ShowLimitMessage(text);
    }
}
