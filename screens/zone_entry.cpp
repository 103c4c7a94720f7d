// The time-zone form (with the zone map on request) and the standard or
// daylight-saving question of the change menu.
#include <optional>
#include <string>

#include "core/program_state.h"
#include "core/screen.h"
#include "platform/dos/format.h"
#include "platform/line_entry.h"
#include "platform/machine.h"
#include "screens/entry_rules.h"
#include "screens/screen_calls.h"
#include "screens/text_forms.h"

namespace {

// Draws the whole form afresh on each call, so ZoneEntry can call it again after the map or a
// refused answer. An empty result comes from EnterText and means the form was left; the text
// itself is not checked here.
std::optional<std::string> AskZoneText(Machine& machine) {
    // This has to come before any printing, because the previous pass of ZoneEntry may have left
    // the zone map's graphics screen up.
    EnsureTextScreen(machine);
    TextScreen& text = machine.Text();
    ClearInColour(text, 11);
    int row = 5;
    // The row counter moves on with each line, so the five lines fill rows 5 to 9.
    for (const char* line : {"There are 24 TIME ZONES around the world.  The scale used",
                             "by GLOBEVIGIL starts at zero for the zone occupied by",
                             "Greenwich, England, and increases as they proceed westward",
                             "around the world up to a value of 23.  Thus, for example,",
                             "New York is in zone 5, Melbourne in 14, and Rome in 23."})
        PrintAt(text, row++, 1, Format("          &", {std::string(line)}));
    text.SetColour(14, 0);
    PrintAt(text, 15, 1, "              enter 'MAP' to display time zone map to aid you,");
    text.Locate(16, 1);
    return EnterText(machine, "               or enter desired time zone number (0 thru 23):  ");
}

}  // namespace

FormEnd ZoneEntry(Machine& machine, ProgramState& state, EditionScreens& edition) {
    for (;;) {
        const std::optional<std::string> typed = AskZoneText(machine);
        if (!typed) return FormEnd::Left;
        const std::string& answer = *typed;
        // Only these two spellings open the map; "Map" goes on to ZoneOfText like any other text.
        // The map itself chooses nothing, so the question is asked again afterwards.
        if (answer == "MAP" || answer == "map") {
            edition.ShowZoneMap(machine, state);
            continue;
        }
        // The zone is stored only once ZoneOfText accepts the text. A refused answer beeps, leaves
        // the old zone in place and repeats the form.
        if (const std::optional<float> zone = ZoneOfText(answer)) {
            state.observer.zone = *zone;
            return FormEnd::Taken;
        }
        machine.Beep();
    }
}

FormEnd DstEntry(Machine& machine, ObserverAndZone& observer) {
    EnsureTextScreen(machine);
    TextScreen& text = machine.Text();
    ClearInColour(text, 14);
    text.Locate(8, 1);
    const std::optional<std::string> answer =
        EnterText(machine, "              STANDARD or DAYLIGHT SAVINGS TIME?  (S or D): ");
    // Leaving here keeps both daylight-saving fields as they were.
    if (!answer) return FormEnd::Left;
    // There is no second try: an answer that IsDaylightAnswer does not accept counts as standard
    // time.
    const bool daylight = IsDaylightAnswer(*answer);
    // The flag and its wording are set together from one decision, so that they cannot disagree.
    observer.dstFlag = daylight ? 1.0f : 0.0f;
    observer.dstText = daylight ? "DAYLIGHT SAVINGS" : "STANDARD";
    return FormEnd::Taken;
}
