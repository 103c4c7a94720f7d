// The panel left of the map and along the bottom. Pens are the left end of
// a text's baseline; colour 2 for words, 3 for values, 1 for the key hint.
#include "cga/cga_panel.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/numeric.h"
#include "cga/cga_projection.h"
#include "cga/stroke_font.h"
#include "core/moon_phase_words.h"
#include "core/program_state.h"
#include "platform/machine.h"

namespace {

// The universal Julian date of the middle of the present Greenwich hour, the
// hour the date bars are drawn for: the middle of the local hour (the
// ephemeris instant) moved by the minutes between the local and the
// Greenwich clock. In whole-hour zones the two are the same; in a zone such
// as 18.5 the middle of the local hour is a whole Greenwich hour, on which
// the dates would change in mid-hour.
double MiddleOfGreenwichHour(const ProgramState& state, const ClockReading& now) {
    const float localMinutes = static_cast<float>(state.clock.minute) + static_cast<float>(now.second) / 60.0f;
    const float greenwichMinutes = (state.clock.gmtHours - FloorOf(state.clock.gmtHours)) * 60.0f;
    // With the local clock at 10.5 minutes and the Greenwich one at 40.5, the instant moves back
    // 30 of the day's 1440 minutes.
    return state.sky.ephemerisJulianDate + static_cast<double>(localMinutes - greenwichMinutes) / 1440.0;
}

// Draws the words that no value changes. Plain words come from the table; those with a symbol, a
// dot or a change of colour are written out call by call, each going on where the pen stopped.
void DrawFixedWords(StrokeWriter& w) {
    struct Word {
        int x, y;
        std::string_view text;
    };
    // clang-format off
    constexpr Word words[] = {{7, 33, "ZONE"},   {6, 39, "HOUR:"},     {2, 65, "SAVINGS"}, {5, 71, "AREAS"},
                              {7, 84, "LAT:"},   {5, 99, "LONG:"},     {6, 137, "TIME:"},  {6, 173, "MEAN"},
                              {6, 179, "TIME:"}, {29, 196, "SUN:"},    {65, 193, "RISE:"}, {92, 193, "SET:"},
                              {116, 193, "DAYLIGHT:"}, {172, 196, "MOON:"}, {217, 193, "AGE:"}, {250, 193, "PHASE:"}};
    // clang-format on
    w.SetColour(2);
    w.MoveTo(8, 27);
    w.Text("TIME");
    w.Glyph(LongArrowGlyph);
    for (const Word& word : words) {
        w.MoveTo(word.x, word.y);
        w.Text(word.text);
    }
    w.MoveTo(2, 46);
    w.Text("(");
    // AM and PM stand in the colours that DrawCgaHourLabels gives the morning and afternoon hours,
    // so this line is the key to those labels; change both together.
    w.SetColour(3);
    w.Text("AM");
    w.SetColour(2);
    w.Text("-");
    w.SetColour(1);
    w.Text("PM");
    w.SetColour(2);
    w.Text(")");
    w.MoveTo(2, 53);
    w.Text("ADD");
    w.Gap(2);
    w.Text("1");
    w.Gap(2);
    w.Text("IN");
    w.MoveTo(0, 59);
    w.Text("DAYLIGHT");
    w.Dot(2);
    w.MoveTo(0, 167);
    w.Text("GREEN'CH");
    w.Dot(2);
}

void DrawKeyHint(Graphics& graphics, StrokeWriter& w) {
    graphics.Box(284, 186, 319, 199, 1);
    w.SetColour(1);
    w.MoveTo(296, 191);
    w.Text("ESC");
    w.MoveTo(286, 197);
    w.Text("FOR");
    w.Gap(4);
    w.Text("MENU");
}

void DrawDate(StrokeWriter& w, int y, const CalendarDate& date) {
    w.SetColour(3);
    w.MoveTo(0, y);
    w.Month(date.month);
    w.Gap(2);
    w.TwoDigits(date.day, DigitsTo3);
    // The arrow has the colour of the date bars, which run at about the height of the two dates.
    w.SetColour(2);
    w.Glyph(ShortArrowGlyph);
}

void DrawYear(StrokeWriter& w, int16_t year) {
    w.SetColour(3);
    w.MoveTo(0, 16);
    if (year < 0) w.Text("-");
    // The sign is already written, so the digits come from the magnitude. All four places are
    // drawn, zeros included: 2024 leaves 24 after the thousands and gives 2, 0, 2, 4, while -44
    // gives -0044.
    float rest = std::fabs(static_cast<float>(year));
    for (float place : {1000.0f, 100.0f, 10.0f, 1.0f}) {
        const float digit = FloorOf(rest / place);
        w.Digit(static_cast<int>(digit), AllDigits);
        rest -= digit * place;
    }
}

void DrawPosition(StrokeWriter& w, const ObserverAndZone& observer) {
    w.SetColour(3);
    w.MoveTo(0, 90);
    // The sign of the decimal value, or of a typed "-0" (as -0 deg 0 min).
    w.Text(observer.latitude.decimal < 0 || observer.latitude.negativeZero ? "-" : "+");
    w.Gap(1);
    w.TwoDigits(std::fabs(observer.latitude.degrees), AllDigits);
    w.Glyph(DegreeGlyph);
    w.TwoDigits(std::fabs(observer.latitude.minutes), AllDigits);
    w.Glyph(MinuteMarkGlyph);

    w.MoveTo(0, 105);
    w.Text(observer.longitude.decimal < 0 || observer.longitude.negativeZero ? "-" : "+");
    w.Gap(1);
    const float degrees = std::fabs(observer.longitude.degrees);
    // The hundreds are split off because TwoDigits takes only the rest: 139 degrees gives 1 and
    // then 39.
    const float hundreds = FloorOf(degrees / 100.0f);
    w.Digit(static_cast<int>(hundreds), ZeroWidthTo3);
    w.TwoDigits(degrees - 100.0f * hundreds, AllDigits);
    w.Glyph(DegreeGlyph);
    w.TwoDigits(std::fabs(observer.longitude.minutes), AllDigits);
    w.Glyph(MinuteMarkGlyph);
}

// Writes only the hours and the colon after them, which stay the same until the next rebuild.
// UpdateCgaPanelClock adds minutes and seconds on the same baselines, 143 and 185, so these must
// stay equal in both places.
void DrawClockHours(StrokeWriter& w, const ProgramState& state) {
    const bool morning = state.clock.hour < 12;
    w.SetColour(3);
    w.MoveTo(0, 143);
    w.TwoDigits(static_cast<float>(TwelveHour(state.clock.hour)), DigitsTo1);
    w.Text(":");
    w.MoveTo(7, 150);
    w.Text(morning ? "(AM)" : "(PM)");

    w.SetColour(2);
    // Both wordings end on baseline 131, just above the fixed "TIME:" at 137; the daylight one
    // needs three lines and so starts 6 rows higher.
    if (state.observer.dstFlag == 0) {
        w.MoveTo(5, 125);
        w.Text("LOCAL");
        w.MoveTo(0, 131);
        w.Text("ST'ND'RD");
    } else {
        w.MoveTo(5, 119);
        w.Text("LOCAL");
        w.MoveTo(0, 125);
        w.Text("DAYLIGHT");
        w.Dot(2);
        w.MoveTo(0, 131);
        w.Text("SAVINGS");
    }
    w.SetColour(3);
    w.MoveTo(0, 185);
    w.TwoDigits(FloorOf(state.clock.gmtHours), DigitsTo2);
    w.Text(":");
}

void DrawSunValues(StrokeWriter& w, const ProgramState& state) {
    const Sky& sky = state.sky;
    w.SetColour(3);
    if (sky.noRiseOrSet == 1) {
        w.MoveTo(66, 199);
        w.Text("---");
        w.MoveTo(92, 199);
        w.Text("---");
        const float lat = state.observer.latitude.decimal, dec = sky.sun.declinationDeg;
        // Without a rise or set the Sun is up all day when latitude and declination have the same
        // sign, and down all day when they differ: at latitude 70, declination 20 gives 100% and
        // -20 gives 0%. If either is exactly 0, only the dashes are drawn.
        if ((lat > 0 && dec > 0) || (lat < 0 && dec < 0)) {
            w.MoveTo(123, 199);
            w.Text("100%");
        }
        if ((lat > 0 && dec < 0) || (lat < 0 && dec > 0)) {
            w.MoveTo(127, 199);
            w.Text("0%");
        }
        return;
    }
    const SunEvents& sun = sky.sunrise;
    w.MoveTo(64, 199);
    w.TwoDigits(sun.riseHour12, DigitsTo2);
    w.Text(":");
    w.TwoDigits(sun.riseMinute, DigitsTo5);
    w.MoveTo(89, 199);
    w.TwoDigits(sun.setHour12, DigitsTo1);
    w.Text(":");
    w.TwoDigits(sun.setMinute, DigitsTo5);

    // Half of the last place is added because the digits below are cut off, not rounded. For
    // 62.347 v is 62.352, and taking away the places already found leaves 6, 2, 3 and 5, shown as
    // 62.35%.
    const float v = sun.daylightPercent + 0.005f;
    const float tens = FloorOf(v / 10.0f), units = FloorOf(v - 10.0f * tens);
    const float tenths = FloorOf(10.0f * v - 100.0f * tens - 10.0f * units);
    const float hundredths = FloorOf(100.0f * v - 1000.0f * tens - 100.0f * units - 10.0f * tenths);
    w.MoveTo(120, 199);
    w.Digit(static_cast<int>(tens), BlankZeroTo9);
    w.Digit(static_cast<int>(units), AllDigits);
    w.Text(".");
    w.Digit(static_cast<int>(tenths), AllDigits);
    w.Digit(static_cast<int>(hundredths), AllDigits);
    w.Gap(3);
    w.Text("%");
}

void DrawMoonValues(StrokeWriter& w, const MoonEphemeris& moon, bool moonWaxing) {
    w.SetColour(3);
    // Rounds to tenths in the same way: an age of 14.76 becomes 14.81 and shows as 14.8.
    const float a = moon.ageDays + 0.05f;
    const float tens = FloorOf(a / 10.0f);
    w.MoveTo(208, 199);
    w.Digit(static_cast<int>(tens), BlankZeroTo2);
    w.Digit(static_cast<int>(FloorOf(a - 10.0f * tens)), AllDigits);
    w.Text(".");
    w.Digit(static_cast<int>(FloorOf((a - FloorOf(a)) * 10.0f)), AllDigits);
    w.Gap(3);
    w.Text("DAY");

    const float p = moon.phasePercent + 0.5f;
    w.MoveTo(242, 199);
    // The half is already in p, so FULL begins above 96.5 percent and NEW below 2.5. What remains
    // has at most two digits: 48.7 becomes 49.2 and shows as 49%.
    if (p > 97.0f) {
        w.Gap(11);
        w.Text("FULL");
    } else if (p < 3.0f) {
        w.Gap(13);
        w.Text("NEW");
    } else {
        const float phaseTens = FloorOf(p / 10.0f);
        w.Digit(static_cast<int>(phaseTens), BlankZeroTo9);
        w.Digit(static_cast<int>(FloorOf(p - 10.0f * phaseTens)), AllDigits);
        w.Text("%");
        // The same percentage occurs twice in a lunation, so the word tells whether the Moon is
        // waxing or waning.
        w.Text(PhaseWordUpper(moonWaxing));
    }
}

}  // namespace

void DrawCgaPanel(Machine& machine, const ProgramState& state, const ClockReading& now, bool moonWaxing,
                  CgaMapImages& images) {
    // The label layer is a copy of the whole screen, so the panel has to start on a black one;
    // otherwise the symbols drawn before it would be copied too.
    machine.SetMode(ScreenMode::Cga);
    Graphics& graphics = machine.Draw();
    StrokeWriter w(graphics, 2);
    DrawFixedWords(w);
    DrawKeyHint(graphics, w);
    const double datesJulianDate = MiddleOfGreenwichHour(state, now);
    // Half a day either way gives the dates at the two ends of the zones, the earlier one on top.
    // At 15:30 Greenwich on 15 June these are 15 and 16 June.
    DrawDate(w, 4, CalendarFromJulianDate(datesJulianDate - 0.5));
    DrawDate(w, 10, CalendarFromJulianDate(datesJulianDate + 0.5));
    // The year belongs to the upper date, so with 31 December above 1 January it is still the old
    // one.
    DrawYear(w, CalendarFromJulianDate(datesJulianDate - 0.5).year);
    DrawPosition(w, state.observer);
    DrawClockHours(w, state);
    DrawSunValues(w, state);
    DrawMoonValues(w, state.sky.moon, moonWaxing);
    CopyScreen(graphics, images.labelLayer);
}

void DrawCgaHourLabels(Graphics& graphics, float gmtHours) {
    StrokeWriter w(graphics, 3);
    for (int i = 0; i < 24; ++i) {
        const float h = static_cast<float>(i) + 0.5f;
        const int x = static_cast<int>(CgaHoursToX(h));
        // At 15.3 Greenwich hours the first zone gets 3 (15.3 - 12.5 + 0.5 = 3.3) and the last 26,
        // which becomes 2. For Greenwich hours from 0 to 24 the result lies between -12 and 35, so
        // one correction by 24 is enough.
        int zoneHour = static_cast<int>(FloorOf(gmtHours - 12.5f + h));
        if (zoneHour > 23) zoneHour -= 24;
        if (zoneHour < 0) zoneHour += 24;
        // The colour must be chosen before the hour is reduced to twelve: 15 and 3 both end as 3,
        // and only the colour tells them apart.
        w.SetColour(zoneHour < 12 ? 3 : 1);
        if (zoneHour > 12) zoneHour -= 12;
        if (zoneHour == 0) zoneHour = 12;
        // The first zone's tens digit goes to the right end of the row, apart from its units
        // digit.
        w.MoveTo(i == 0 ? 315 : x - 9, 17);
        w.Digit(zoneHour / 10, DigitsTo1);
        w.MoveTo(x - 5, 17);
        w.Digit(zoneHour % 10, AllDigits);
    }
}

void DrawCgaDateBars(Graphics& graphics, float gmtHours) {
    // The middle of the zone where the Greenwich hour's date begins; an
    // instant on the hour belongs to the hour it begins, as the labels do.
    const float wholeHour = static_cast<float>(std::floor(GreenwichSecondsOf(gmtHours) / 3600.0));
    // At hour 15 this gives 20.5; at hour 4 it gives 31.5, which wraps to 7.5.
    float t = 36.0f - wholeHour - 0.5f;
    if (t > 24.0f) t -= 24.0f;
    const float xT = CgaHoursToX(t);
    // The upper bar stops one column before xT, where the lower one starts, so each column between
    // 30 and 318 belongs to one date.
    graphics.Box(30, 1, xT - 1, 3, 2);
    graphics.Line(30, 2, xT - 1, 2, 2);
    graphics.Box(xT, 7, 318, 9, 2);
    graphics.Line(xT, 8, 318, 8, 2);
    graphics.Line(30, 2, 318, 2, 2, 43690);
    graphics.Line(30, 8, 318, 8, 2, 43690);
}

void UpdateCgaPanelClock(Graphics& graphics, const ProgramState& state, const ClockReading& now) {
    StrokeWriter w(graphics, 3);
    for (int baseline : {143, 185}) {
        // New digits are drawn over the old ones, so the old must be blacked out first: the
        // right-hand field every second, the one to its left only at second 0, when the minute
        // changes.
        graphics.FilledBox(21, baseline - 4, 27, baseline, 0);
        if (now.second == 0) graphics.FilledBox(12, baseline - 4, 18, baseline, 0);
        w.MoveTo(10, baseline);
        w.TwoDigits(state.clock.minute, DigitsTo5);
        w.Text(":");
        w.Digit(now.timeText[6] - '0', DigitsTo5);
        w.Digit(now.timeText[7] - '0', AllDigits);
    }
}
