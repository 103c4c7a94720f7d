// The side panel and the line under the VGA map, in opaque text cells.
#include "vga/side_panel.h"

#include "astro/calendar.h"
#include "astro/numeric.h"
#include "core/degrees_text.h"
#include "core/program_state.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "vga/greenwich_clock.h"
#include "vga/map_sky.h"

namespace {
constexpr int ValueAttribute = 15;

// Sets the colour on every call, so no caller depends on what an earlier one left behind.
void PrintAt(TextScreen& text, int row, int column, int attribute, const std::string& s) {
    text.SetColour(attribute, 0);
    ::PrintAt(text, row, column, s);
}

// Without a rise or set the Sun is up all day or not at all, and the signs of latitude and
// declination tell which: latitude 70 with declination 20 gives 100%, with declination -20 it
// gives 0%.
void PrintSunLine(TextScreen& text, const ProgramState& state, const MapSky& sky) {
    if (sky.noRiseOrSet) {
        const float lat = state.observer.latitude.decimal, dec = sky.sunDeclinationDeg;
        // A zero lies on neither side, so nothing is written.
        if (lat == 0 || dec == 0) return;
        const bool sameSide = (lat > 0) == (dec > 0);
        PrintAt(text, 30, 30, ValueAttribute, sameSide ? "---   ---     100%" : "---   ---      0%");
        return;
    }
    PrintAt(text, 30, 29, ValueAttribute,
            Format("##&## ##&##   ##.##&", {double(sky.riseHour), ":", double(sky.riseMinute),
                                            double(sky.setHour12), ":", double(sky.setMinute),
                                            double(sky.daylightPercent), "%"}));
    // A one-digit minute has a blank in its tens place, and the zero goes over it. The line starts
    // at column 29, which puts the tens of the rise minute at 32 and those of the set minute at
    // 38.
    if (sky.riseMinute < 10) PrintAt(text, 30, 32, ValueAttribute, "0");
    if (sky.setMinute < 10) PrintAt(text, 30, 38, ValueAttribute, "0");
}

// Within 2.5 percent of either end the name of the phase replaces the percentage and the waxing or
// waning word; exactly 2.5 is already NEW and exactly 97.5 FULL. The longest form takes 20 cells
// from column 60 and ends at 79, inside the 80-column row.
void PrintMoonLine(TextScreen& text, const MapSky& sky) {
    const double age = sky.moonAgeDays, percent = sky.moonPhasePercent;
    std::string line;
    if (percent <= 2.5) line = Format("##.# &     &", {age, "DAY", "NEW"});
    else if (percent >= 97.5) line = Format("##.# &    &", {age, "DAY", "FULL"});
    else line = Format("##.# &  ##& &", {age, "DAY", percent, "%", sky.moonPhaseWord});
    PrintAt(text, 30, 60, ValueAttribute, line);
}

// "hh:" of a clock row, with the leading zero written over column 1.
void PrintClockHour(TextScreen& text, int row, int hour) {
    PrintAt(text, row, 1, ValueAttribute, Format("##&", {double(hour), ":"}));
    if (hour < 10) PrintAt(text, row, 1, ValueAttribute, "0");
}

// "mm:ss" from column 4, with leading zeros.
void PrintClockMinutes(TextScreen& text, int row, int minute, int seconds) {
    // Minutes take columns 4 and 5, the colon 6 and seconds 7 and 8, hence the zeros at 4 and 7.
    // The hour and its colon in columns 1 to 3 are not touched.
    PrintAt(text, row, 4, ValueAttribute, Format("##&##", {double(minute), ":", double(seconds)}));
    if (minute < 10) PrintAt(text, row, 4, ValueAttribute, "0");
    if (seconds < 10) PrintAt(text, row, 7, ValueAttribute, "0");
}
}  // namespace

// Writes only the hours of the two clocks; their minutes and seconds come from UpdatePanelClock,
// which has to follow before rows 21 and 24 are complete.
void DrawSidePanel(Machine& machine, const ProgramState& state, const MapSky& sky) {
    TextScreen& text = machine.Text();
    Graphics& g = machine.Draw();
    const int label = state.vgaMap.labelColour;
    const auto& months = state.names.monthAbbreviations;

    // The abbreviations are indexed by the month number itself, with no 1 subtracted.
    PrintAt(text, 1, 1, ValueAttribute, Format("& ##", {months[sky.earlierDate.month], double(sky.earlierDate.day)}));
    PrintAt(text, 2, 1, ValueAttribute, Format("& ##", {months[sky.laterDate.month], double(sky.laterDate.day)}));
    // The one year shown belongs to the earlier date, so between 31 December and 1 January it is
    // the old year. A negative year gets a fifth place for its sign.
    PrintAt(text, 3, 1, ValueAttribute,
            Format(sky.earlierDate.year < 0 ? "#####" : "####", {double(sky.earlierDate.year)}));
    // A bent arrow from above the legend towards the hour labels in text row 3, with its tip at
    // (65, 38). LineFromPen continues from the end of the previous line, so these calls must keep
    // their order; the last one starts from the tip again for the lower barb.
    g.Line(35, 60, 50, 38, label);
    g.LineFromPen(65, 38, label);
    g.LineFromPen(60, 35, label);
    g.Line(65, 38, 60, 41, label);
    const char* legend[] = {"TIMEZONE", "HOURS:", "Add 1 in", "daylight", "savings", "areas"};
    for (int i = 0; i < 6; ++i) PrintAt(text, 5 + i, 1, label, legend[i]);

    PrintAt(text, 13, 1, label, "LAT:");
    // The degrees text carries the sign; the minutes are appended as a plain number.
    PrintAt(text, 14, 1, ValueAttribute,
            SignedDegreesText("+###", state.observer.latitude) +
                Format(" ##", {double(state.observer.latitude.minutes)}));
    PrintAt(text, 15, 1, label, "LONG:");
    PrintAt(text, 16, 1, ValueAttribute,
            SignedDegreesText("+###", state.observer.longitude) +
                Format(" ##", {double(state.observer.longitude.minutes)}));

    PrintAt(text, 18, 1, label, "LOCAL");
    // Only a flag of exactly 1 reads as daylight time.
    PrintAt(text, 19, 1, label, state.observer.dstFlag == 1 ? "DAYLIGHT" : "STANDARD");
    PrintAt(text, 20, 1, label, "TIME:");
    PrintClockHour(text, 21, TwelveHour(state.clock.hour));
    // The 24-hour value decides, as the twelve-hour figure above no longer tells morning from
    // afternoon: hour 0 is AM and hour 12 is PM.
    PrintAt(text, 22, 1, ValueAttribute, Format("  &", {state.clock.hour < 12 ? "(AM)" : "(PM)"}));
    PrintAt(text, 23, 1, label, "GMT:");
    // Greenwich stays on the 24-hour scale. The fraction is dropped, not rounded, so 13.75 shows
    // hour 13.
    PrintClockHour(text, 24, static_cast<int>(FloorOf(state.clock.gmtHours)));

    PrintAt(text, 26, 1, label, "MAP: ");
    PrintAt(text, 26, 6, ValueAttribute, state.vgaMap.mapOptions.mapNumber == 1 ? "1" : "2");
    PrintAt(text, 27, 1, ValueAttribute, state.vgaMap.mapOptions.mapNumber == 1 ? "elevat'n" : " natural");

    PrintAt(text, 29, 2, ValueAttribute, "ESC");
    PrintAt(text, 29, 5, label, " for Main Menu");
    PrintAt(text, 30, 2, ValueAttribute, "M");
    PrintAt(text, 30, 3, label, " for Map Options");
    // Text row 30 reaches down to y 479, so the frame comes after the key hints, whose opaque
    // cells would otherwise cover its bottom line.
    g.Box(0, 447, 150, 479, ValueAttribute);

    PrintAt(text, 29, 24, label, "SUN");
    PrintAt(text, 29, 30, label, "RISE  SET   DAYLIGHT");
    PrintSunLine(text, state, sky);
    PrintAt(text, 29, 54, label, "MOON");
    PrintAt(text, 29, 62, label, "AGE       PHASE");
    PrintMoonLine(text, sky);
}

// Leaves the hours alone, so a change of hour shows only after DrawSidePanel has run again. The
// minute comes from the chosen clock and the second from the current reading; both rows share that
// second.
void UpdatePanelClock(Machine& machine, const ChosenClock& clock, const ObserverAndZone& observer,
                      const ClockReading& now) {
    TextScreen& text = machine.Text();
    PrintClockMinutes(text, 21, clock.minute, now.second);
    // The Greenwich row shows Greenwich minutes: they differ from the local
    // ones in a fractional zone such as 23.5.
    const GreenwichClock gmt = GreenwichClockOf(clock, observer);
    PrintClockMinutes(text, 24, gmt.minute, now.second);
}
