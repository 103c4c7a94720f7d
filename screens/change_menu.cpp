// The change menu: the present settings with their heading, the entry
// screens by one key each, and the SPACE key that follows the PC clock again.
#include "screens/change_menu.h"

#include "core/chosen_clock.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/zone_clock.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"
#include "screens/settings_box.h"

namespace {

// Sets the mode itself, so the menu can follow a screen that left another one on. It only draws;
// the keys are read by ChangeMenu.
void DrawChangeMenu(Machine& machine, const ProgramState& state) {
    machine.SetMode(ScreenMode::Text25);
    TextScreen& text = machine.Text();
    text.SetColour(12, 0);
    text.Clear();
    text.Locate(1, 31);
    text.Print("C H A N G E    M E N U");
    DrawSettingsBox(machine, state, SettingsBoxStyle::ChangeMenu);

    // The entries for D and T are padded to 32 characters: from column 15 they reach column 46,
    // right up to the inverse box at column 47.
    const char* const options[] = {"D to CHANGE DATE                ",
                                   "T to CHANGE TIME                ",
                                   "L to CHANGE LAT/LONG",
                                   "Z to CHANGE ZONE",
                                   "S to CHANGE STD/DST",
                                   "I for HIGHLIGHTED LOCATIONS MENU",
                                   "P to PROCEED (with present settings)",
                                   "Q to QUIT PROGRAM  (return to DOS)",
                                   "H for HELP"};
    // Nine entries from row 14 fill rows 14 to 22, directly above the prompt on row 23, so a
    // further entry would need the prompt moved.
    int row = 14;
    for (const char* option : options) {
        // Set again for each entry, because the inverse texts on rows 14 and 15 leave their own
        // colours behind.
        text.SetColour(11, 0);
        text.Locate(row, 15);
        text.Print(option);
        // The two inverse texts beside D and T form one small box.
        if (row == 14 || row == 15) {
            text.SetColour(0, 11);
            text.Locate(row, 47);
            text.Print(row == 14 ? " Press SPACE BAR for " : " SYSTEM time & date. ");
        }
        ++row;
    }
    text.SetColour(14, 0);
    text.Locate(23, 20);
    text.Print("ENTER  D, T, L, Z, S, I, P, Q, H, or SPACE");
}

// A confirmed position replaces the observer's, and the zone finder then
// picks the zone for it.
void TakePosition(Machine& machine, ProgramState& state, EditionScreens& edition, const TypedPosition& position) {
    // Both coordinates are stored before the zone finder runs, as it is handed this same observer.
    state.observer.latitude = position.latitude;
    state.observer.longitude = position.longitude;
    edition.FindZoneGraphically(machine, state.observer);
}

// After an accepted change: the PC clock on the observer's zone, then on
// disk before the menu shows again. A form left changed nothing to save.
NextScreen SaveAndReturn(Machine& machine, ProgramState& state, FormEnd end = FormEnd::Taken) {
    if (end == FormEnd::Taken) {
        FollowZoneChange(machine, state.observer, state.clock);
        SaveSettings(machine, state);
    }
    return NextScreen::ChangeMenu;
}

}  // namespace

NextScreen ChangeMenu(Machine& machine, ProgramState& state, EditionScreens& edition) {
    ReadChosenClock(machine, state.clock);
    DrawChangeMenu(machine, state);
    while (true) {
        const Key key = machine.WaitKey();
        if (key.IsLetter('D')) return SaveAndReturn(machine, state, DateEntry(machine, state.edition, state.clock));
        if (key.IsLetter('T')) return SaveAndReturn(machine, state, TimeEntry(machine, state.clock));
        if (key.IsChar(' ')) {
            state.clock.clockOffsetDays = 0;
            return SaveAndReturn(machine, state);
        }
        if (key.IsLetter('L')) {
            const PositionAnswer answer = PositionEntry(machine, state.edition);
            if (answer.end != PositionEnd::Confirmed)
                return NextScreen::ChangeMenu;
            TakePosition(machine, state, edition, answer.position);
            return SaveAndReturn(machine, state);
        }
        if (key.IsLetter('Z')) return SaveAndReturn(machine, state, ZoneEntry(machine, state, edition));
        if (key.IsLetter('S')) return SaveAndReturn(machine, state, DstEntry(machine, state.observer));
        if (key.IsLetter('I')) {
            LocationsMenu(machine, state);
            return NextScreen::ChangeMenu;
        }
        if (key.IsLetter('P'))
            return NextScreen::Map;
        if (key.IsLetter('Q'))
            return NextScreen::Quit;
        if (key.IsLetter('H')) {
            HelpViewer(machine, state.edition);
            return NextScreen::ChangeMenu;
        }
    }
}
