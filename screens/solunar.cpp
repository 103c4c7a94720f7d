// The solunar screen: asks for a month and year, then lists every day's
// sunrise and sunset (local standard time) and the Moon's illumination in two
// columns of days. A key pressed while the rows appear returns at once.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/solunar.h"
#include "core/degrees_text.h"
#include "core/observer.h"
#include "core/program_state.h"
#include "platform/dos/format.h"
#include "platform/line_entry.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"

namespace {

constexpr const char* entryForm[] = {
    "                 To enter month & year for Solunar data display",
    "",
    "                      * Use comma to separate month & year",
    "                      * Year must be from 0 to 3000",
    "                      * Month must be from 1 to 12",
    "                      * Examples of valid entries:",
    "",
    "                                  7,1492",
    "                                   3,517",
    "                                 10,2024",
    "",
};

struct MonthAndYear {
    float month = 0, year = 0;
};

// Month 1 to 12 (a fraction passes) and a whole year 0 to 3000.
bool IsValidEntry(const MonthAndYear& entry) {
    return entry.month >= 1 && entry.month <= 12 && entry.year >= 0 && entry.year <= 3000 &&
           entry.year == std::floor(entry.year);
}

// The line entry itself asks again for a line that is not two numbers; two
// numbers out of range get the beep and the form's message. Nothing when the
// user leaves.
std::optional<MonthAndYear> EnterMonthAndYear(Machine& machine) {
    TextScreen& text = machine.Text();
    while (true) {
        text.SetColour(14, 0);
        for (const char* row : entryForm) text.PrintLine(row);
        text.SetColour(7, 0);
        const std::optional<std::vector<float>> numbers = EnterNumbers(machine, "                      ENTER M, Y: ", 2);
        if (!numbers) return std::nullopt;
        const MonthAndYear entry{(*numbers)[0], (*numbers)[1]};
        if (IsValidEntry(entry)) return entry;
        machine.Beep();
        text.Clear();
        text.SetColour(4, 0);
        text.PrintLine("INVALID ENTRY - RETRY");
        text.NewLine();
        text.NewLine();
    }
}

void DrawHeader(TextScreen& text, const ProgramState& state, const MonthAndYear& entry) {
    text.SetColour(11, 0);
    text.Clear();
    text.Print(Format("      &", {"SOLUNAR DATA FOR:"}));
    text.SetColour(14, 0);
    const auto monthIndex = static_cast<size_t>(std::nearbyint(entry.month));
    const TypedAngle& latitude = state.observer.latitude;
    const TypedAngle& longitude = state.observer.longitude;
    text.PrintLine(Format("      & &&##  & &&##      & #####",
                          {"Lat", SignedDegreesText("+##", latitude), ",",
                           latitude.minutes, "Lon", SignedDegreesText("+###", longitude),
                           ",", longitude.minutes, state.names.monthNames[monthIndex], entry.year}));
    text.SetColour(12, 0);
    text.PrintLine(Format("                   &", {"(add one hour for daylight savings time)"}));
    text.NewLine();
    text.SetColour(11, 0);
    text.PrintLine(Format("      &  &  &  &             &  &  &  &",
                          {"Day", "Sunrise", "Sunset", "Moon", "Day", "Sunrise", "Sunset", "Moon"}));
    text.Locate(23, 1);
    text.SetColour(15, 0);
    text.PrintLine(Format("           * * * * *  &  * * * * *", {ReturnToMenuPrompt}));
}

// A clock time as hour and minute; the VGA edition pads a minute below 10
// with "0", the CGA edition leaves a blank.
std::string TimeText(const char* hourFormat, float hour, float minute, Edition edition) {
    if (minute >= 10 || edition == Edition::Cga) return Format(std::string(hourFormat) + "&##", {hour, ":", minute});
    return Format(std::string(hourFormat) + "&#", {hour, ":0", minute});
}

std::string DayCell(const SolunarDay& day, Edition edition) {
    std::string cell;
    if (day.noRiseOrSet) {
        cell = Format("       ##    &    &", {day.day, "none", "none"});
    } else {
        cell = Format("       ##", {day.day}) + TimeText("   ##", day.riseHour, day.riseMinute, edition) +
               TimeText("   ##", day.setHour, day.setMinute, edition);
    }
    return cell + Format("  ###.#&      ", {day.phasePercent, "%"});
}

}  // namespace

void ShowSolunar(Machine& machine, const ProgramState& state) {
    if (state.edition == Edition::Vga || machine.Mode() != ScreenMode::Text43) machine.SetMode(ScreenMode::Text25);
    TextScreen& text = machine.Text();
    text.Clear();
    const std::optional<MonthAndYear> entered = EnterMonthAndYear(machine);
    if (!entered) return;
    const MonthAndYear& entry = *entered;
    DrawHeader(text, state, entry);

    const Observer observer = ObserverOf(state.observer);
    const int days = MonthLength(entry.month, entry.year);
    const int leftDays = days / 2, rows = days - leftDays;
    text.SetColour(14, 0);
    for (int k = 1; k <= rows; ++k) {
        if (machine.TakeTypedKey()) return;
        text.Locate(5 + k, 1);
        const bool blankLeft = days % 2 == 1 && k == rows;
        text.Print(blankLeft ? Format("                                      &", {" "})
                             : DayCell(ComputeSolunarDay(static_cast<float>(k), entry.month, entry.year, observer),
                                       state.edition));
        text.Print(DayCell(ComputeSolunarDay(static_cast<float>(k + leftDays), entry.month, entry.year, observer),
                           state.edition));
    }
    machine.WaitKey();
    text.Clear();
}
