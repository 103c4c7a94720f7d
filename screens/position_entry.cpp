// The latitude and longitude form: an explanation screen that offers the
// gazetteer, a latitude screen, a longitude screen and a confirmation.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/degrees_text.h"
#include "core/program_state.h"
#include "platform/devices/result.h"
#include "platform/dos/format.h"
#include "platform/line_entry.h"
#include "platform/machine.h"
#include "screens/entry_rules.h"
#include "screens/gazetteer.h"
#include "screens/screen_calls.h"
#include "screens/text_forms.h"

namespace {

// Takes the user through a chain of screens: gazetteer question, latitude, longitude,
// confirmation. PositionEntry runs the chain and passes each screen's result on, while AskAngle
// serves both angles with a form of texts and a check supplied by the caller. The question screens
// share this three-way answer, whose Yes and No stand for whichever two letters the screen offers.
// Escape ends the whole entry, and R at the confirmation starts it again from the first question.
enum class Answer {
    Yes,
    No,
    Escape
};

// Waits for one of two letters (either case) or Escape; every other key is ignored.
Answer WaitForYesOrNo(Machine& machine, char yes, char no) {
    for (;;) {
        const Key key = machine.WaitKey();
        if (key.IsLetter(yes)) return Answer::Yes;
        if (key.IsLetter(no)) return Answer::No;
        if (key.IsChar(static_cast<char>(Ascii::Escape))) return Answer::Escape;
    }
}

// Yes when the user asks for the gazetteer, no to type the position.
Answer AskForGazetteer(Machine& machine) {
    TextScreen& text = machine.Text();
    ClearInColour(text, 11);
    PrintRows(text, 4,
              {"                   LATITUDE & LONGITUDE are stated in Degrees",
               "                      and Minutes of Arc (60ths of Degrees).", "",
               "              North of equator is positive latitude  (0 to +90 deg)",
               "              South of equator is negative latitude  (0 to -90 deg)", "",
               "       West of Greenwich, England is positive longitude  (0 to +180 deg)",
               "       East of Greenwich, England is negative longitude  (0 to -180 deg)", "", "",
               "              For example, the coordinates for Cleveland, Ohio are:",
               "                           LAT:    41 deg  30 min",
               "                           LONG:   81 deg  42 min"});
    text.SetColour(14, 0);
    PrintAt(text, 20, 1, "         DISPLAY GAZETTEER OF LAT & LONG COORDINATES FOR MAJOR CITIES?");
    text.SetColour(15, 0);
    PrintAt(text, 22, 1, "                                 (ENTER Y or N)");
    // Yes here means showing the gazetteer, which ends the form; No goes on to the typing.
    return WaitForYesOrNo(machine, 'Y', 'N');
}

// The texts in which the latitude and longitude screens differ. The views point at string
// literals, so they stay valid for the whole run.
struct AngleForm {
    std::array<std::string_view, 12> lines;  // rows 4 to 15
    std::string_view prompt;                 // row 19
    std::string_view pressAnyKey;
};

// Asks until `check` accepts the angle, or the user leaves; minutes lose their sign first.
template <typename Check>
std::optional<TypedAngle> AskAngle(Machine& machine, const AngleForm& form, Check check) {
    TextScreen& text = machine.Text();
    for (;;) {
        // Each attempt starts from a cleared screen, which also removes the previous refusal.
        ClearInColour(text, 11);
        PrintRows(text, 4, form.lines);
        text.SetColour(14, 0);
        text.Locate(19, 1);
        // Asks for two numbers, degrees and minutes; the indexing below relies on getting both.
        const std::optional<std::vector<float>> entry = EnterNumbers(machine, form.prompt, 2);
        if (!entry) return std::nullopt;
        const std::vector<float>& v = *entry;
        // Minutes carry no sign of their own, so -26,-8 means the same as -26,8. Since -0 compares
        // equal to 0, only signbit can tell -0,30 (half a degree south or east) from 0,30; the
        // third argument carries that on.
        const TypedAngle angle = TypedAngleOf(v[0], std::fabs(v[1]), v[0] == 0 && std::signbit(v[0]));
        text.NewLine();
        const Result<void> accepted = check(angle.degrees, angle.minutes);
        if (accepted.HasValue()) return angle;
        text.PrintLine(accepted.Reason());
        text.NewLine();
        text.PrintLine(form.pressAnyKey);
        // Holds the reason on the screen until it has been read, as the next turn clears it.
        machine.WaitKey();
    }
}

// Yes when the user confirms the position, no to enter it again.
Answer Confirm(Machine& machine, const TypedPosition& position) {
    TextScreen& text = machine.Text();
    ClearInColour(text, 11);
    const TypedAngle& latitude = position.latitude;
    const TypedAngle& longitude = position.longitude;
    // The spacing lines up the commas of the two rows: LATITUDE: with three spaces and three
    // places for the degrees takes 15 columns, as does LONGITUDE: with one space and four places.
    PrintAt(text, 8, 1,
            Format("                              &   &&##",
                   {std::string("LATITUDE:"), SignedDegreesText("+##", latitude),
                    std::string(","), double(latitude.minutes)}));
    PrintAt(text, 9, 1,
            Format("                              & &&##",
                   {std::string("LONGITUDE:"), SignedDegreesText("+###", longitude),
                    std::string(","), double(longitude.minutes)}));
    text.SetColour(14, 0);
    PrintAt(text, 11, 1, "                 Enter C if Correct, R to Re-enter Lat & Long:");
    // C comes back as Yes and R as No.
    return WaitForYesOrNo(machine, 'C', 'R');
}

// The ranges in these lines are only text. CheckLatitude decides what is accepted, so a change to
// its limits must be made here as well.
const AngleForm LatitudeForm{
    {"         TO ENTER LATITUDE, SEPARATE DEGREES & MINUTES WITH A COMMA", "",
     "              Northern hemisphere ranges from 0 to +80 degrees",
     "              Southern hemisphere ranges from 0 to -70 degrees", "", "", "",
     "                         Examples of valid entries:", "", "                                   41,30",
     "                                    1,18", "                                   -26,8"},
    "                         ENTER LATITUDE DEG, MIN: ",
    "                       Press any key to re-enter latitude"};

// The same twelve-row layout as the latitude form, with CheckLongitude as the judge of the range.
const AngleForm LongitudeForm{
    {"        TO ENTER LONGITUDE, ALSO SEPARATE DEGREES & MINUTES WITH A COMMA", "",
     "               Western hemisphere ranges from 0 to +180 degrees",
     "               Eastern hemisphere ranges from 0 to -180 degrees", "", "", "",
     "                          Examples of valid entries:", "", "                                     81,42",
     "                                      1,18", "                                    -116,4"},
    "                        ENTER LONGITUDE DEG, MIN: ",
    "                       Press any key to re-enter longitude"};

}  // namespace

PositionAnswer PositionEntry(Machine& machine, Edition edition) {
    EnsureTextScreen(machine);
    for (;;) {
        const Answer gazetteer = AskForGazetteer(machine);
        // An empty answer has Left as its end, so each of these early returns tells the caller
        // that no position was taken.
        if (gazetteer == Answer::Escape) return {};
        if (gazetteer == Answer::Yes) {
            Gazetteer(machine);
            // The form does not resume after the gazetteer; the caller learns that it was shown
            // and decides where to go next.
            return {PositionEnd::GazetteerShown, {}};
        }
        // The lambda supplies the edition, which CheckLatitude needs but AskAngle does not know.
        // CheckLongitude takes just the two numbers and is passed as it is.
        const std::optional<TypedAngle> latitude = AskAngle(machine, LatitudeForm, [&](float degrees, float minutes) {
            return CheckLatitude(edition, degrees, minutes);
        });
        if (!latitude) return {};
        const std::optional<TypedAngle> longitude = AskAngle(machine, LongitudeForm, CheckLongitude);
        if (!longitude) return {};
        const TypedPosition position{*latitude, *longitude};
        const Answer confirmed = Confirm(machine, position);
        if (confirmed == Answer::Escape) return {};
        // R falls through to the next turn, which discards both angles and begins with the
        // gazetteer question again, not with the latitude.
        if (confirmed == Answer::Yes) return {PositionEnd::Confirmed, position};
    }
}
