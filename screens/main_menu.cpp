// The main menu: the present settings, the six choices, and one key.
#include "screens/main_menu.h"

#include "core/chosen_clock.h"
#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"
#include "screens/settings_box.h"

namespace {

// Draws the settings box with the choices under it, then turns one key into the screen to show
// next. The almanac, solunar and help screens are run from inside MainMenu, which afterwards
// returns a request for the main menu instead of looping, so its caller decides on the redraw. The
// clock, when wanted, is read before drawing because the box displays the state.
void DrawMainMenu(Machine& machine, const ProgramState& state) {
    machine.SetMode(ScreenMode::Text25);
    TextScreen& text = machine.Text();
    text.SetColour(12, 0);
    text.Clear();
    text.Locate(1, 33);
    text.Print("M A I N   M E N U");
    // Everything below hangs on the row returned here: if it is 10, the VGA choices fill rows 14
    // to 19 and the prompt stands on row 21, after one blank row.
    int row = DrawSettingsBox(machine, state, SettingsBoxStyle::MainMenu) + 4;
    // The CGA edition leaves one more blank row below the box.
    if (state.edition == Edition::Cga)
        ++row;
    text.SetColour(11, 0);
    for (const char* option : {"P to PROCEED WITH PRESENT SETTINGS", "C to CHANGE SETTINGS", "A for ALMANAC SCREEN",
                               "S for MONTH'S SOLUNAR DATA", "Q to QUIT PROGRAM  (return to DOS)", "H for HELP"}) {
        text.Locate(row++, 25);
        text.Print(option);
    }
    text.SetColour(14, 0);
    text.Locate(row + 1, 1);
    text.Print("                          ENTER  P, C, A, S, Q, or H:");
}

}  // namespace

NextScreen MainMenu(Machine& machine, ProgramState& state, MenuClock clock) {
    if (clock == MenuClock::ReadNow)
        ReadChosenClock(machine, state.clock);
    DrawMainMenu(machine, state);
    while (true) {
        const Key key = machine.WaitKey();
        if (key.IsLetter('P'))
            return NextScreen::Map;
        if (key.IsLetter('C'))
            return NextScreen::ChangeMenu;
        if (key.IsLetter('Q'))
            return NextScreen::Quit;
        if (key.IsLetter('A')) {
            // Comes before the almanac so that it is drawn from updated values.
            UpdateEphemeris(machine, state);
            ShowAlmanac(machine, state);
            machine.Text().Clear();
            return NextScreen::MainMenuReadClock;
        }
        if (key.IsLetter('S')) {
            ShowSolunar(machine, state);
            machine.Text().Clear();
            // Unlike the almanac and help branches, this one asks for the menu without a new clock
            // reading.
            return NextScreen::MainMenu;
        }
        if (key.IsLetter('H')) {
            HelpViewer(machine, state.edition);
            machine.Text().Clear();
            return NextScreen::MainMenuReadClock;
        }
    }
}
