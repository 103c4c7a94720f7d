// The almanac page: date, Julian date, season, sunrise and sunset with their
// change since yesterday, daylight, the Sun's declination, the equation of
// time, distances, and the Moon's age and phase, on a 43-row text screen.
#include <cmath>
#include <string>
#include <string_view>

#include "astro/calendar.h"
#include "astro/instant_ephemeris.h"
#include "astro/numeric.h"
#include "astro/sunrise.h"
#include "core/chosen_clock.h"
#include "core/program_state.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"
#include "screens/season_words.h"

namespace {

constexpr int TitleColour = 15, LabelColour = 11, ValueColour = 14;

// "st", "nd" and "rd" for 1, 2 and 3, except in the teens of each hundred.
std::string OrdinalSuffix(int dayOfYear) {
    // The tens digit is taken within the hundred, so 11, 111 and 311 all get "th" while 21 and 121
    // get "st".
    const int units = dayOfYear % 10, tens = dayOfYear / 10 % 10;
    if (tens != 1 && units == 1) return "st day of";
    if (tens != 1 && units == 2) return "nd day of";
    if (tens != 1 && units == 3) return "rd day of";
    return "th day of";
}

// Prints at the cursor in the label or value colour. Label, Value and Plain each set their colour
// first, so calls may come in any order without restoring one. A row is built from several calls
// and closed by EndLine. The page keeps a reference, so the screen must outlive it.
class Page {
public:
    explicit Page(TextScreen& text) : m_text(text) {}
    void Label(std::string_view format, std::string_view label) {
        m_text.SetColour(LabelColour, 0);
        m_text.Print(Format(format, {std::string(label)}));
    }
    void Value(std::string_view format, const std::vector<FormatItem>& items) {
        m_text.SetColour(ValueColour, 0);
        m_text.Print(Format(format, items));
    }
    void Plain(int colour, std::string_view text) {
        m_text.SetColour(colour, 0);
        m_text.Print(text);
    }
    void EndLine() { m_text.NewLine(); }
    // Gives this many blank rows only when the row before has been closed with EndLine; otherwise
    // the first NewLine is spent on closing it.
    void EmptyRows(int count) {
        for (int i = 0; i < count; ++i) m_text.NewLine();
    }

private:
    TextScreen& m_text;
};

// A clock time as two digits of hour, ":" and two digits of minute, each digit printed on its own.
void ClockValue(Page& page, float hour, float minute) {
    // Splitting the number keeps the leading zero: 7 prints as 0 and 7, 45 as 4 and 5.
    const auto digits = [&page](float x) {
        const float tens = FloorOf(x / 10);
        page.Value("#", {tens});
        page.Value("#", {x - 10 * tens});
    };
    digits(hour);
    page.Value(":", {});
    digits(minute);
}

void SunriseRows(Page& page, const Sky& sky) {
    const SunEvents& sun = sky.sunrise;
    const SunChange change = ChangeSincePreviousDay(sun, sky.previousDay);
    // Negative means earlier than yesterday. The words carry the sign, so the rows print the
    // absolute value; no change at all reads as 0 seconds later.
    const float p = change.riseSeconds, q = change.setSeconds;
    page.Label("            &", "SUNRISE:          ");
    ClockValue(page, sun.riseHour, sun.riseMinute);
    page.Value("   #### &", {std::fabs(p), p < 0 ? "seconds earlier than yesterday" : "seconds later than yesterday"});
    page.EndLine();
    page.Label("             &", "SUNSET:          ");
    ClockValue(page, sun.setHour12, sun.setMinute);
    page.Value("   #### &", {std::fabs(q), q < 0 ? "seconds earlier than yesterday" : "seconds later than yesterday"});
    page.EndLine();
    page.EmptyRows(2);
    const Daylight daylight = DaylightInterval(sun.daylightPercent);
    page.Label("  &", "DAYLIGHT INTERVAL:                     ");
    page.Value("## & ## &", {daylight.hours, "hours", daylight.minutes, "minutes"});
    page.EndLine();
    // The day grows by a later sunset and by an earlier sunrise: with sunset 70 seconds later (q =
    // 70) and sunrise 50 seconds earlier (p = -50), it is 70 + 50 = 120 seconds longer.
    const float longer = q - p;
    page.Value("                                  #### &",
               {std::fabs(longer), longer < 0 ? "seconds less than yesterday" : "seconds more than yesterday"});
    page.EndLine();
    page.EmptyRows(2);
}

// Stands in for SunriseRows on days without a sunrise or sunset. It closes three or four rows
// where SunriseRows closes eight, so everything below moves up.
void PolarRows(Page& page, const ProgramState& state) {
    page.Label("     &", "SUNRISE/SUNSET:           ");
    page.Value("&+##.#&", {"None at chosen Latitude (", state.observer.latitude.decimal, " deg)"});
    page.EndLine();
    page.EmptyRows(1);
    switch (PolarCondition(state.observer.latitude.decimal, state.sky.sun.declinationDeg)) {
    case PolarState::ContinuousDaylight:
        page.Plain(LabelColour, "  DAYLIGHT INTERVAL:                   ");
        page.Plain(ValueColour, "Continuous daylight");
        page.EndLine();
        break;
    case PolarState::ContinuousNight:
        page.Plain(LabelColour, "  DAYLIGHT INTERVAL:                      ");
        page.Plain(ValueColour, "Continuous night");
        page.EndLine();
        break;
    // No daylight row is printed here; the page goes on with the blank row below.
    case PolarState::Neither:
        break;
    }
    page.EmptyRows(1);
}

// The declination with its remark. Each piece is printed only when its text
// applies, so the September equinox line fills exactly 80 columns. A remark
// ends its row and one more row is left empty below it.
void DeclinationRows(Page& page, float declinationDeg, int16_t month) {
    // Rounds to the nearest tenth, for negative values too: -0.06 becomes floor(-0.1) = -1 and so
    // -0.1, while 0.04 becomes floor(0.9) = 0. The remark is chosen from this rounded value, so it
    // agrees with the number printed.
    const float r = FloorOf(declinationDeg * 10 + 0.5f) * 0.1f;
    // r moves in steps of a tenth, so limits halfway to the next step find zero without an exact
    // comparison of floats. The label is then six columns shorter to make room for the longer
    // equinox remarks.
    const bool onEquator = r > -0.05f && r < 0.05f;
    page.Label(" &", onEquator ? "DECLINATION OF SUN: " : "DECLINATION OF SUN:       ");
    page.Value("+##.# &", {r, "degrees"});
    bool remark = true;
    if (r > 0.05f) {
        page.Value("  &", {"(sun north of equatorial plane)"});
    } else if (r < -0.05f) {
        page.Value("  &", {"(sun south of equatorial plane)"});
    } else if (month == 3) {
        page.Value("  &", {"(sun on equatorial plane - VERNAL EQUINOX!)"});
    } else if (month == 9) {
        page.Value(" &", {"(sun on equatorial plane - AUTUMNAL EQUINOX!)"});
    } else {
        // A declination that rounds to zero outside March and September gets no remark, and one
        // blank row fewer follows.
        remark = false;
    }
    page.EndLine();
    page.EmptyRows(remark ? 2 : 1);
}

void EquationOfTimeRow(Page& page, double equationOfTimeMinutes) {
    const double size = std::fabs(equationOfTimeMinutes);
    double minutes = std::floor(size);
    double seconds = std::floor((size - minutes) * 60 + 0.5);
    // Rounding can reach 60 seconds, which is carried into the minutes: 3.995 minutes gives 3 and
    // floor(59.7 + 0.5) = 60, shown as 4 min 0 sec.
    if (seconds > 59) {
        seconds = 0;
        minutes = minutes + 1;
    }
    page.Label("   &", "EQUATION OF TIME:    ");
    page.Value("## & ## &", {minutes, "min", seconds, "sec"});
    page.Value("  &", {equationOfTimeMinutes < 0 ? "(clock time later than sundial time)"
                                                 : "(clock time earlier than sundial time)"});
    page.EndLine();
}

// The row count is tight. With SunriseRows and a declination remark the page closes 42 rows: 14
// before the sunrise, 8 for it, 3 for the declination and 17 after. That leaves one of the 43, so
// an added row must be paid for by removing a blank one.
void DrawPage(TextScreen& text, const ProgramState& state, double almanacJulianDate, int16_t dayOfYear,
              const AlmanacValues& values) {
    const Sky& sky = state.sky;
    const MoonEphemeris& moon = sky.moon;
    Page page(text);
    page.EmptyRows(1);
    page.Plain(TitleColour, Format("                           &", {"- - -   A L M A N A C  - - -"}));
    page.EndLine();
    page.EmptyRows(1);
    const ObserverAndZone& observer = state.observer;
    // The local date serves only to find the weekday. The Julian date printed below is in
    // universal time, which near midnight can already be on another day than the observer's.
    const double localJulianDate =
        LocalJulianDate(almanacJulianDate, ZoneOffsetDays(observer.zone, observer.zoneSide), observer.dstFlag);
    const int16_t weekday = WeekdayIndex(localJulianDate);
    const ChosenClock& clock = state.clock;
    const NameTables& names = state.names;
    // monthNames is indexed by the month number itself, with nothing subtracted.
    page.Plain(TitleColour, Format("                    & & ##& ###& #####",
                                   {names.dayNames[weekday], names.monthNames[clock.month], double(clock.day), ", the",
                                    double(dayOfYear), OrdinalSuffix(dayOfYear), double(clock.year)}));
    page.EndLine();
    page.EmptyRows(3);
    page.Label("        &", "JULIAN DATE:                        ");
    page.Value("########.##", {almanacJulianDate});
    page.EndLine();
    page.EmptyRows(2);
    page.Label("             &", "SEASON:                           ");
    const SeasonWords words = SeasonWordsOf(values.season);
    page.Value("&", {std::string(words.seasonName)});
    page.EndLine();
    page.Value("                         ##.# &",
               {values.season.daysUntilNextSeason, std::string(words.nextSeasonText)});
    page.EndLine();
    page.EmptyRows(2);
    // Exactly one of the two blocks is drawn; the rise and set times are read only when this flag
    // is not 1.
    if (sky.noRiseOrSet == 1) {
        PolarRows(page, state);
    } else {
        SunriseRows(page, sky);
    }
    DeclinationRows(page, sky.sun.declinationDeg, clock.month);
    EquationOfTimeRow(page, sky.sun.equationOfTimeMinutes);
    page.EmptyRows(2);
    page.Label("    &", "DISTANCE TO SUN:          ");
    const BodyDistance& sunDistance = values.distances.sun;
    page.Value("#########, &      ###.####&",
               {sunDistance.distanceMiles, "miles", sunDistance.distancePercent, "% of mean"});
    page.EndLine();
    page.EmptyRows(2);
    page.Label("   &", "DISTANCE TO MOON:            ");
    const BodyDistance& moonDistance = values.distances.moon;
    page.Value("#######, &      ###.####&",
               {moonDistance.distanceMiles, "miles", moonDistance.distancePercent, "% of mean"});
    page.EndLine();
    page.EmptyRows(2);
    page.Label("        &", "AGE OF MOON:              ");
    page.Value("##.# &", {moon.ageDays, "days of its 29.53 day cycle"});
    page.EndLine();
    // Counts down from the same 29.53 day cycle as the row above, so the two figures add up to it:
    // an age of 10.2 days leaves 19.3.
    page.Value("                                   ##.# &", {29.53f - moon.ageDays, "days until next new moon"});
    page.EndLine();
    page.EmptyRows(2);
    page.Label("      &", "PHASE OF MOON:                        ");
    page.Value("###.#& &", {moon.phasePercent, "%", moon.waxing ? "waxing" : "waning"});
    page.EndLine();
    page.EmptyRows(2);
    page.Plain(TitleColour, Format("                 - - - & - - -", {ReturnToMenuPrompt}));
    page.EndLine();
}

}  // namespace

// Reads the clock, computes the values, draws the page once and waits for a key; the page does not
// advance while it is shown. Only the clock and the almanac values are worked out here. The Sun,
// Moon, sunrise and previous day figures come from state.sky as the caller left it, so that must
// already match the chosen instant.
void ShowAlmanac(Machine& machine, ProgramState& state) {
    ChosenClock& clock = state.clock;
    // Has to come first: the day of the year, the year given to ComputeAlmanacValues and the
    // heading all use the fields of this clock.
    ReadChosenClock(machine, clock);
    const int16_t dayOfYear = DayOfYear(clock.chosenJulianDate, clock.hour, clock.minute, clock.year);
    const ClockReading pc = machine.Clock().Read();
    const ObserverAndZone& observer = state.observer;
    // The PC time becomes a fraction of the day, then the chosen offset is added: day 5 at 18:36
    // is 5 + 0.75 + 0.025 = 5.775. The divisors are doubles, as whole numbers would cut the
    // fraction to zero. Seconds are left out.
    const double chosenMinute =
        JulianDateFromCalendar(pc.day + pc.hour / 24.0 + pc.minute / 1440.0, pc.month, pc.year) +
        clock.clockOffsetDays;
    // The chosen instant is still in the observer's zone; zone and daylight-saving time are taken
    // out here, and DrawPage puts them back for the weekday.
    const double almanacJulianDate =
        UniversalJulianDate(chosenMinute, ZoneOffsetDays(observer.zone, observer.zoneSide), observer.dstFlag);
    const AlmanacValues values = ComputeAlmanacValues(clock.year, observer.latitude.decimal, almanacJulianDate);

    machine.SetMode(ScreenMode::Text43);
    machine.Text().Clear();
    DrawPage(machine.Text(), state, almanacJulianDate, dayOfYear, values);
    machine.WaitKey();
    machine.Text().Clear();
    // Only the CGA edition returns to 25 rows here; for any other the machine stays in the 43-row
    // mode, cleared.
    if (state.edition == Edition::Cga) machine.SetMode(ScreenMode::Text25);
}
