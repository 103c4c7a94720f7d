// The CGA panel: the values of the hour as the stroke font draws them, the
// zone-hour labels, the date bars and the per-second clocks.
#include "cga/cga_panel.h"

#include <gtest/gtest.h>

#include <functional>

#include "astro/calendar.h"
#include "cga/stroke_font.h"
#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "support/cga_rig.h"

namespace {

// What a text drawn by `draw` with the pen at (x, y) looks like on a clear
// screen: the rows y - 4 to y from x up to the pen's end.
std::vector<std::string> Expected(int x, int y, int colour, const std::function<void(StrokeWriter&)>& draw, int& width) {
    // The reference is drawn on a screen of its own, so nothing else from the panel can get into
    // it.
    CgaRig blank;
    StrokeWriter w(blank.Draw(), colour);
    w.MoveTo(x, y);
    draw(w);
    // The width runs to where the pen stops and not to the last lit pixel, so gaps inside the text
    // belong to the compared picture. The caller needs it to cut the same box from the panel.
    width = static_cast<int>(blank.Draw().PenX()) - x;
    return blank.Picture(x, y - 4, width, 5);
}

// Compares position, shape and colour at once, but only within the text's own box. Stray pixels
// outside it go unnoticed, so tests that care about them count or probe pixels themselves.
void ExpectText(CgaRig& rig, int x, int y, int colour, const std::function<void(StrokeWriter&)>& draw, const std::string& what) {
    int width = 0;
    const std::vector<std::string> expected = Expected(x, y, colour, draw, width);
    EXPECT_EQ(rig.Picture(x, y - 4, width, 5), expected) << what;
}

// A complete set of values for one hour, so that each test changes just the fields it is about.
// The zone stays at its default, and the rise and set times are given only on the 12-hour clock.
ProgramState PanelState() {
    ProgramState state(Edition::Cga);
    state.observer.latitude = {40, 42, false, 40.7f};
    state.observer.longitude = {74, 0, false, 74};
    state.clock.hour = 9, state.clock.minute = 15;
    // Noon on 15 June, well away from a change of date.
    state.sky.ephemerisJulianDate = JulianDateFromCalendar(15.5, 6, 2024);
    state.sky.sunrise.riseHour12 = 4, state.sky.sunrise.riseMinute = 25, state.sky.sunrise.setHour12 = 7,
    state.sky.sunrise.setMinute = 29;
    state.sky.sunrise.daylightPercent = 62.82f;
    state.sky.sun.declinationDeg = 23.3f;
    state.sky.moon.ageDays = 9.2f, state.sky.moon.phasePercent = 65;
    return state;
}

void DrawPanel(CgaRig& rig, ProgramState& state, bool waxing = true) {
    CgaMapImages images;
    const ClockReading now = rig.machine.Clock().Read();
    // This fills in the Greenwich part of state.clock from the reading and the observer, so it has
    // to follow a test's own changes to the state and come before the drawing.
    ComputeGmtHours(now, state.observer, state.clock);
    DrawCgaPanel(rig.machine, state, now, waxing, images);
}

}  // namespace

TEST(CgaPanel, TwelveHourClock) {
    struct Case {
        int16_t hour;
        const char* digits;
        const char* marker;
    };
    // Hours 0 and 12 both read as 12 and differ only in the marker; 13 and 23 have 12 taken off.
    const Case cases[] = {{0, "12:", "(AM)"}, {11, "11:", "(AM)"}, {12, "12:", "(PM)"}, {13, "01:", "(PM)"}, {23, "11:", "(PM)"}};
    for (const Case& c : cases) {
        CgaRig rig;
        ProgramState state = PanelState();
        // The local hour comes from the state and not from the rig's clock, so one default clock
        // serves every row.
        state.clock.hour = c.hour;
        DrawPanel(rig, state);
        ExpectText(
            rig, 0, 143, 3, [&](StrokeWriter& w) { w.Text(c.digits); }, c.digits);
        ExpectText(
            rig, 7, 150, 3, [&](StrokeWriter& w) { w.Text(c.marker); }, c.marker);
    }
}

TEST(CgaPanel, DatesYearAndPosition) {
    CgaRig rig("2024-06-15T09:15:00");
    ProgramState state = PanelState();
    DrawPanel(rig, state);
    // The panel shows two dates, the earlier one above and the following day six rows lower.
    ExpectText(
        rig, 0, 4, 3, [](StrokeWriter& w) { w.Text("JUN"); w.Gap(2); w.Text("15"); }, "D1");
    ExpectText(
        rig, 0, 10, 3, [](StrokeWriter& w) { w.Text("JUN"); w.Gap(2); w.Text("16"); }, "D2");
    ExpectText(
        rig, 0, 16, 3, [](StrokeWriter& w) { w.Text("2024"); }, "year");
    ExpectText(
        rig, 0, 90, 3, [](StrokeWriter& w) { w.Text("+"); w.Gap(1); w.Text("40@42`"); }, "latitude");
    // Under 100 degrees: no column for the hundreds.
    ExpectText(
        rig, 0, 105, 3, [](StrokeWriter& w) { w.Text("+"); w.Gap(1); w.Text("74@00`"); }, "longitude");
    // Greenwich hour: zone 0, 9:15 local.
    ExpectText(
        rig, 0, 185, 3, [](StrokeWriter& w) { w.Text("09:"); }, "Greenwich hour");
    ExpectText(
        rig, 5, 125, 2, [](StrokeWriter& w) { w.Text("LOCAL"); }, "standard time");
    ExpectText(
        rig, 0, 131, 2, [](StrokeWriter& w) { w.Text("ST'ND'RD"); }, "standard time");

    // A fresh screen keeps the first panel's texts out of the boxes compared next.
    CgaRig east;
    // South and east are negative in degrees and minutes alike, but the panel prints one sign and
    // then the plain amounts: -33 and -54 become "-", "33@54`".
    state.observer.latitude = {-33, -54, false, -33.9f};
    state.observer.longitude = {-151, -12, false, -151.2f};
    // Daylight time takes three lines where standard time takes two, so "LOCAL" moves up from row
    // 125 to row 119.
    state.observer.dstFlag = 1;
    state.sky.ephemerisJulianDate = JulianDateFromCalendar(15.0, 3, -44) + 0.5;
    DrawPanel(east, state);
    ExpectText(
        east, 0, 16, 3, [](StrokeWriter& w) { w.Text("-0044"); }, "year -44");
    ExpectText(
        east, 0, 90, 3, [](StrokeWriter& w) { w.Text("-"); w.Gap(1); w.Text("33@54`"); }, "south");
    ExpectText(
        east, 0, 105, 3, [](StrokeWriter& w) { w.Text("-"); w.Gap(1); w.Text("151@12`"); }, "east");
    ExpectText(
        east, 5, 119, 2, [](StrokeWriter& w) { w.Text("LOCAL"); }, "daylight time");
    ExpectText(
        east, 0, 125, 2, [](StrokeWriter& w) { w.Text("DAYLIGHT"); w.Dot(2); }, "daylight time");
    ExpectText(
        east, 0, 131, 2, [](StrokeWriter& w) { w.Text("SAVINGS"); }, "daylight time");
}

// In a zone with half an hour (Mumbai, 18.5) the middle of the local hour is
// a whole Greenwich hour; the dates are those of the Greenwich hour, as the
// bars they label are. At 12:15 UT on 10 May the earlier date is 10 May.
TEST(CgaPanel, DatesInAHalfHourZoneAreThoseOfTheGreenwichHour) {
    // The zone is 5 hours 30 minutes ahead, so 17:29 is 11:59 UT. Twelve hours behind Greenwich it
    // is then still 23:59 on the 9th. One minute later, at 12:00 UT, that place reaches the 10th,
    // and the earlier date steps on.
    struct Case {
        const char* clock;
        int16_t minute;
        int earlierDay;
    };
    // clang-format off
    const Case cases[] = {{"2026-05-10T17:45:00", 45, 10}, {"2026-05-10T17:30:00", 30, 10},
                          {"2026-05-10T17:29:00", 29, 9}, {"2026-05-10T17:15:00", 15, 9}};
    // clang-format on
    for (const Case& c : cases) {
        CgaRig rig(c.clock);
        ProgramState state = PanelState();
        state.observer.zone = 18.5f;
        state.observer.longitude.decimal = -72.8f;
        state.observer.zoneSide = ZoneSide::East;  // UTC+5:30
        state.clock.hour = 17, state.clock.minute = c.minute;
        // The middle of the local hour in single precision, as the ephemeris takes it.
        const double middleOfLocalHour = JulianDateFromCalendar(10.0f + 17.0f / 24 + 1.0f / 48, 5, 2026);
        // All four rows get the same instant, 17:30 local or 12:00 UT, which lies right on the
        // border of two Greenwich hours. This date cannot tell the rows apart, and its
        // single-precision rounding must not decide the day; the minute does.
        state.sky.ephemerisJulianDate = UniversalJulianDate(middleOfLocalHour, ZoneOffsetDays(18.5f, ZoneSide::East), 0);
        DrawPanel(rig, state);
        ExpectText(
            rig, 0, 4, 3, [&](StrokeWriter& w) { w.Month(5); w.Gap(2); w.TwoDigits(float(c.earlierDay), AllDigits); }, c.clock);
        ExpectText(
            rig, 0, 10, 3, [&](StrokeWriter& w) { w.Month(5); w.Gap(2); w.TwoDigits(float(c.earlierDay + 1), AllDigits); }, c.clock);
    }
}

TEST(CgaPanel, PositionKeepsATypedMinusNought) {
    CgaRig rig;
    ProgramState state = PanelState();
    // Negative zero compares equal to zero, so a test for "less than 0" would print a plus. The
    // flag set to true carries the typed sign.
    state.observer.latitude = state.observer.longitude = {-0.0f, 0, true, -0.0f};
    DrawPanel(rig, state);
    ExpectText(
        rig, 0, 90, 3, [](StrokeWriter& w) { w.Text("-"); w.Gap(1); w.Text("00@00`"); }, "latitude -0");
    ExpectText(
        rig, 0, 105, 3, [](StrokeWriter& w) { w.Text("-"); w.Gap(1); w.Text("00@00`"); }, "longitude -0");
}

TEST(CgaPanel, SunriseSunsetAndDaylight) {
    CgaRig rig;
    ProgramState state = PanelState();
    // Below 10 the tens place holds a blank glyph, which keeps the decimals and the percent sign
    // in their columns.
    state.sky.sunrise.daylightPercent = 9.5f;
    DrawPanel(rig, state);
    ExpectText(
        rig, 64, 199, 3, [](StrokeWriter& w) { w.Text("04:25"); }, "sunrise");
    ExpectText(
        rig, 89, 199, 3, [](StrokeWriter& w) { w.Text("07:29"); }, "sunset");
    ExpectText(
        rig, 120, 199, 3, [](StrokeWriter& w) { w.Glyph(BlankGlyph); w.Text("9.50"); w.Gap(3); w.Text("%"); }, "9.5 %");

    struct Case {
        float latitude, declination;
        const char* percent;
        int x;
    };
    // Like signs of latitude and declination give 100 %, unlike signs 0 %. On the equator neither
    // holds and no value is drawn, which the row marks with x = 0.
    const Case cases[] = {{70, 20, "100%", 123}, {-70, -20, "100%", 123}, {70, -20, "0%", 127}, {-70, 20, "0%", 127}, {0, 20, "", 0}};
    for (const Case& c : cases) {
        CgaRig polar;
        ProgramState s = PanelState();
        s.observer.latitude.decimal = c.latitude;
        s.sky.sun.declinationDeg = c.declination;
        // The flag alone must bring up the dashes, since the rise and set times of PanelState are
        // still filled in.
        s.sky.noRiseOrSet = 1;
        DrawPanel(polar, s);
        ExpectText(
            polar, 66, 199, 3, [](StrokeWriter& w) { w.Text("---"); }, "no sunrise");
        ExpectText(
            polar, 92, 199, 3, [](StrokeWriter& w) { w.Text("---"); }, "no sunset");
        if (c.x > 0) ExpectText(
            polar, c.x, 199, 3, [&](StrokeWriter& w) { w.Text(c.percent); }, c.percent);
        // The count covers columns 120 to 143 of rows 195 to 199, where '0' is the background.
        // ExpectText cannot see a leftover beside the shorter "0%", but one would raise this
        // total.
        int lit = 0;  // nothing else on the daylight value's place
        for (const std::string& row : polar.Picture(120, 195, 24, 5))
            for (char p : row) lit += p != '0';
        // The sums add up the lit pixels glyph by glyph: 8 for "1", 12 for each "0" and 7 for "%",
        // so 39 for "100%", 19 for "0%" and none on the equator.
        EXPECT_EQ(lit, c.x == 123 ? 8 + 12 + 12 + 7 : c.x == 127 ? 12 + 7
                                                                 : 0)
            << c.latitude << ' ' << c.declination;
    }
}

TEST(CgaPanel, MoonAgeAndPhase) {
    struct Case {
        float phase;
        bool waxing;
        std::function<void(StrokeWriter&)> text;
    };
    // The rows sit close to the limits. 97.4 is already FULL while 96.4 still shows its number,
    // and 2.5 rounds up to 3 while 2.4 is NEW. The leading gaps centre the two words, and their
    // columns must be blank.
    const Case cases[] = {
        {97.4f, true, [](StrokeWriter& w) { w.Gap(11); w.Text("FULL"); }},
        {96.4f, true, [](StrokeWriter& w) { w.Text("96%WAXING"); }},
        {50.0f, false, [](StrokeWriter& w) { w.Text("50%WANING"); }},
        {2.5f, false, [](StrokeWriter& w) { w.Glyph(BlankGlyph); w.Text("3%WANING"); }},
        {2.4f, true, [](StrokeWriter& w) { w.Gap(13); w.Text("NEW"); }},
    };
    for (const Case& c : cases) {
        CgaRig rig;
        ProgramState state = PanelState();
        state.sky.moon.phasePercent = c.phase;
        DrawPanel(rig, state, c.waxing);
        ExpectText(rig, 242, 199, 3, c.text, std::to_string(c.phase));
    }
    CgaRig rig;
    ProgramState state = PanelState();
    // The tens digit has to come from the rounded age: taken from 24.96 its digits could not be
    // relied on to agree with 25.0.
    state.sky.moon.ageDays = 24.96f;  // 25.01: tens 2
    DrawPanel(rig, state);
    ExpectText(
        rig, 208, 199, 3, [](StrokeWriter& w) { w.Text("25.0"); w.Gap(3); w.Text("DAY"); }, "age 25.0");
    state.sky.moon.ageDays = 3.44f;
    // The same state is drawn on a new screen, as the old one still shows 25.0.
    CgaRig young;
    DrawPanel(young, state);
    ExpectText(
        young, 208, 199, 3, [](StrokeWriter& w) { w.Glyph(BlankGlyph); w.Text("3.4"); w.Gap(3); w.Text("DAY"); }, "age 3.4");
}

TEST(CgaPanel, ZoneHourLabelsTurnWithTheImage) {
    CgaRig rig;
    // Each hour is 12 columns wide. The tens digit of 1.5 stands at column 39, so that of 0.5
    // would fall at 27, left of the image's first column 31; it wraps by the image's 288 columns
    // to 315. Its units digit, at 43 - 12 = 31, just fits.
    DrawCgaHourLabels(rig.Draw(), 17.0f);
    // h = 0.5: zone hour 5, split across the image's edges.
    ExpectText(
        rig, 315, 17, 3, [](StrokeWriter& w) { w.Text("0"); }, "0.5 tens");
    ExpectText(
        rig, 31, 17, 3, [](StrokeWriter& w) { w.Text("5"); }, "0.5 units");
    ExpectText(
        rig, 39, 17, 3, [](StrokeWriter& w) { w.Text("0"); }, "1.5 tens");
    ExpectText(
        rig, 43, 17, 3, [](StrokeWriter& w) { w.Text("6"); }, "1.5 units");
    // h = 7.5: 12 noon in the afternoon colour; 8.5: 1 PM; 19.5: midnight, 12 AM.
    ExpectText(
        rig, 111, 17, 1, [](StrokeWriter& w) { w.Text("1"); }, "7.5 tens");
    // Seven hours on from the label at 0.5, the column is 31 + 7 * 12 = 115.
    ExpectText(
        rig, 115, 17, 1, [](StrokeWriter& w) { w.Text("2"); }, "7.5 units");
    ExpectText(
        rig, 127, 17, 1, [](StrokeWriter& w) { w.Text("1"); }, "8.5 units");
    // The labels are back in the morning colour here: midnight counts as 12 AM.
    ExpectText(
        rig, 259, 17, 3, [](StrokeWriter& w) { w.Text("2"); }, "19.5 units");
}

TEST(CgaPanel, DateBarsPartAtTheMidnightZone) {
    CgaRig rig;
    // The column follows from 30 + 19.5 * 12 = 264. The upper bar is solid to the left of it and
    // the lower bar from it onwards, so each side of the border is probed in both bars.
    DrawCgaDateBars(rig.Draw(), 16.5f);  // midnight at hour 19.5: column 264
    Graphics& g = rig.Draw();
    EXPECT_EQ(g.Pixel(30, 1), 2);
    EXPECT_EQ(g.Pixel(263, 3), 2);
    EXPECT_EQ(g.Pixel(264, 1), 0);
    EXPECT_EQ(g.Pixel(264, 7), 2);
    EXPECT_EQ(g.Pixel(318, 9), 2);
    EXPECT_EQ(g.Pixel(263, 7), 0);
    EXPECT_EQ(g.Pixel(100, 8), 2);  // the dashes of the empty half
    EXPECT_EQ(g.Pixel(101, 8), 0);
    EXPECT_EQ(g.Pixel(300, 2), 2);
    EXPECT_EQ(g.Pixel(301, 2), 0);
    // The instant of 17:00 belongs to the hour it begins: midnight at hour 18.5.
    for (const float gmtHours : {17.0f, 17.5f}) {
        // Without clearing, the first bar, which reached column 263, would still light column 252
        // and fail the check for a dark pixel there.
        g.Clear();
        // Both values must give the same picture, with the border one hour further left than
        // before: 30 + 18.5 * 12 = 252.
        DrawCgaDateBars(g, gmtHours);
        EXPECT_EQ(g.Pixel(251, 3), 2) << gmtHours;
        EXPECT_EQ(g.Pixel(252, 1), 0) << gmtHours;
        EXPECT_EQ(g.Pixel(252, 7), 2) << gmtHours;
    }
}

TEST(CgaPanel, ClocksShowTheLocalMinuteAndTheSystemSeconds) {
    CgaRig rig("2024-06-15T10:37:45");
    ProgramState state = PanelState();
    // The state says 52 while the system clock says 37, so the expected "52:45" shows which source
    // each part comes from.
    state.clock.minute = 52;
    UpdateCgaPanelClock(rig.Draw(), state, rig.machine.Clock().Read());
    // The local and the Greenwich clock share minutes and seconds, so both rows must show the same
    // text.
    for (int y : {143, 185}) ExpectText(
        rig, 10, y, 3, [](StrokeWriter& w) { w.Text("52:45"); }, "clock");
    // A new second erases only the seconds; second 0 the minutes too.
    state.clock.minute = 53;
    CgaRig next("2024-06-15T10:38:00");
    // Filling the area with colour 3 first makes the erased boxes visible: what the update clears
    // turns to 0, and what it leaves alone stays 3.
    next.Draw().FilledBox(0, 130, 40, 190, 3);
    UpdateCgaPanelClock(next.Draw(), state, next.machine.Clock().Read());
    for (int y : {143, 185}) {
        EXPECT_EQ(next.Draw().Pixel(13, y - 4), 0);  // inside the minutes' erase box, unlit by "53"
        EXPECT_EQ(next.Draw().Pixel(19, y - 4), 3);  // left of the seconds' box: untouched
        EXPECT_EQ(next.Draw().Pixel(22, y - 3), 0);  // "00": the hole of the first digit
    }
}
