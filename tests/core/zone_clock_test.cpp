// The PC clock on the observer's zone: Greenwich time is the system's UTC
// whatever the machine's own time zone, and a typed time survives a change
// of zone.
#include "core/zone_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/chosen_clock.h"
#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/update_ephemeris.h"
#include "platform/displays/displays.h"
#include "platform/machine.h"
#include "platform/script_runner.h"
#include "screens/screen_calls.h"
#include "support/file_fixtures.h"
#include "support/fixed_system_time.h"
#include "support/temp_dir.h"

namespace {

// 3 January 2027, 13:26:40 UTC: summer in New Zealand, winter in Europe.
const double UtcNow = SecondsFromCivil(2027, 1, 3, 13, 26, 40);
// At 15:08 UTC the places at UTC+12 and later already have Monday the 4th while those at UTC-11,
// -10 and -5 still have Sunday the 3rd, so a wrong day shows in the almanac's date row.
const double AlmanacUtcNow = SecondsFromCivil(2027, 1, 3, 15, 8, 0);

// The zone counts hours west of Greenwich and longitude is positive to the west, so Rome is zone
// 23 at -12.5. The longitude matters where the zone alone leaves two days possible, as with zones
// 11 and 12.
ObserverAndZone ObserverAt(float zone, float dstFlag, float longitudeDeg) {
    ObserverAndZone observer;
    observer.zone = zone;
    observer.dstFlag = dstFlag;
    observer.longitude.decimal = longitudeDeg;
    return observer;
}

// A start of -1 makes the clock follow the present, here the fixed UtcNow; any other start used in
// these tests is a civil time in seconds. The system offset is in hours.
Machine MachineOn(PcClock::Source source, double startSeconds, double systemOffsetHours,
                  FileSystem files = FileSystem(".", ".")) {
    return Machine(CreateHeadlessDisplay(), PcClock(source, startSeconds, FixedSystemTimeAt(UtcNow, systemOffsetHours)),
                   std::move(files));
}

// A zone z stands for UTC-z or UTC+(24-z), plus an hour when the daylight flag is set: Chatham's
// 11.25 with the flag gives 24 - 11.25 + 1 = 13.75. Nearness to the machine's time does not settle
// it alone, since Cleveland stays at -5 on a machine at +9 although +19 would be nearer.
TEST(ZoneClock, GreenwichTimeIsTheSystemsUtcOnEveryMachine) {
    struct Case {
        const char* machine;
        double systemOffsetHours;
        const char* place;
        float zone, dstFlag, longitudeDeg;
        double expectedOffsetHours;
    };
    // clang-format off
    const Case cases[] = {
        {"UTC",              0,     "Cleveland",  5,     0, 81.7f,    -5},
        {"UTC",              0,     "Cleveland",  5,     1, 81.7f,    -4},
        {"Europe/Berlin",    1,     "Cleveland",  5,     0, 81.7f,    -5},
        {"Europe/Berlin",    1,     "Cleveland",  5,     1, 81.7f,    -4},
        {"Asia/Tokyo",       9,     "Cleveland",  5,     0, 81.7f,    -5},
        {"Asia/Tokyo",       9,     "Cleveland",  5,     1, 81.7f,    -4},
        {"Pacific/Auckland", 13,    "Auckland",   12,    1, -174.77f, 13},
        {"Pacific/Apia",     13,    "Apia",       11,    0, 171.75f,  13},  // west of Greenwich, yet UTC+13
        {"UTC",              0,     "Rome",       23,    0, -12.5f,   1},
        {"UTC",              0,     "Auckland",   12,    0, -174.77f, 12},  // a tie: east of Greenwich
        {"UTC",              0,     "Honolulu",   10,    0, 157.86f,  -10},
        {"America/New_York", -5,    "Auckland",   12,    0, -174.77f, -12},  // nearer the machine's time
        {"Asia/Kolkata",     5.5,   "Delhi",      18.5f, 0, -77.2f,   5.5},
        {"Pacific/Chatham",  13.75, "Chatham",    11.25f, 1, 176.55f, 13.75},
        {"UTC",              0,     "Greenwich",  0,     0, 0,        0},
    };
    // clang-format on
    for (const Case& c : cases) {
        Machine machine = MachineOn(PcClock::Source::System, -1, c.systemOffsetHours);
        ObserverAndZone observer = ObserverAt(c.zone, c.dstFlag, c.longitudeDeg);
        // The observer is passed as a variable because the call also records in it the side of the
        // date line it chose.
        SetPcClockZone(machine, observer);
        const ClockReading local = machine.Clock().Read();
        const ClockReading expected = ReadingAt(UtcNow + c.expectedOffsetHours * 3600);
        // The date has to be compared with the time. Auckland reads 01:26:40 at both UTC+12 and
        // UTC-12, on 4 January in the first case and on 3 January in the second.
        EXPECT_EQ(local.dateText + " " + local.timeText, expected.dateText + " " + expected.timeText)
            << c.place << " on a machine in " << c.machine;
        // The panels' Greenwich time is that of `date -u`: 13:26:40.
        ChosenClock clock;
        ReadChosenClock(local, clock);
        // The reading taken before goes in here, so local time and Greenwich time belong to the
        // same instant. The tolerance of 1e-4 hour below is about a third of a second.
        ComputeGmtHours(local, observer, clock);
        EXPECT_NEAR(clock.gmtHours, 13 + 26 / 60.0 + 40 / 3600.0, 1e-4) << c.place << " on a machine in " << c.machine;
    }
}

TEST(ZoneClock, AHeadlessClockFollowingThePresentStartsAtTheObserversTime) {
    // A virtual clock never reads the system's zone: Apia's zone 11 west of
    // Greenwich is UTC-11 even on a machine whose own time is UTC+13.
    Machine machine = MachineOn(PcClock::Source::Virtual, -1, 13);
    // Without a system offset to compare with, the longitude has to decide the side, and 171.75 is
    // west.
    EXPECT_EQ(machine.Clock().SystemLocalOffsetSeconds(), std::nullopt);
    ObserverAndZone apia = ObserverAt(11, 0, 171.75f);
    SetPcClockZone(machine, apia);
    // The side needs its own check, because UTC+13 would show the same 02:26:40, one day later.
    EXPECT_EQ(apia.zoneSide, ZoneSide::West);
    EXPECT_EQ(machine.Clock().Read().timeText, "02:26:40");
    machine.Clock().Advance(20);
    EXPECT_EQ(machine.Clock().Read().timeText, "02:27:00");
}

// What the almanac and the map take for the present: loaded settings on a
// PC clock that follows a machine in the given zone at 15:08 UTC on 3
// January 2027 (JD 2461409.1306), the almanac shown as the main menu opens it.
struct PresentSky {
    // The first two are texts read off the almanac page; the other two come from the program's
    // state. Comparing both kinds shows whether the page and the astronomy agree on the instant.
    std::string dateRow, julianDate;
    double ephemerisJulianDate;
    float gmtHours;
};

// Strips spaces at both ends. A blank row has no first character to start from, and substr would
// throw on npos, so it becomes an empty string.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

PresentSky PresentSkyOn(double systemOffsetHours, const std::string& settings) {
    // Declared ahead of the machine so that it is destroyed after it, and the work folder outlasts
    // the file system that uses it.
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", settings);
    dir.WriteWorkFile("HLITEV30.DAT", "0\n");
    // Built here and not by MachineOn, which is tied to UtcNow and takes no script runner.
    Machine machine(CreateHeadlessDisplay(),
                    PcClock(PcClock::Source::System, -1, FixedSystemTimeAt(AlmanacUtcNow, systemOffsetHours)),
                    FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS), std::make_unique<ScriptRunner>("script.txt", ""));
    ProgramState state(Edition::Vga);
    // Loading also sets the PC clock to the observer's zone, so it has to come before the
    // ephemeris, which is computed for the clock's local hour.
    LoadSettings(machine, state);
    UpdateEphemeris(machine, state);
    // The empty script ends the run while the page waits for its key.
    EXPECT_THROW(ShowAlmanac(machine, state), ScriptStop);
    PresentSky sky{};
    // Text rows count from 1. A row that is not found leaves its field empty, and the comparison
    // in the test then fails.
    for (int row = 1; row <= machine.Text().Rows(); ++row) {
        const std::string text = machine.Text().RowText(row);
        if (text.find(", the ") != std::string::npos) sky.dateRow = Trimmed(text);
        const std::string label = "JULIAN DATE:";
        if (const size_t at = text.find(label); at != std::string::npos) sky.julianDate = Trimmed(text.substr(at + label.size()));
    }
    sky.ephemerisJulianDate = state.sky.ephemerisJulianDate;
    ComputeGmtHours(machine.Clock().Read(), state.observer, state.clock);
    sky.gmtHours = state.clock.gmtHours;
    return sky;
}

// 1721425.5 is the Julian date of midnight at the start of 1 January of year 1; the half is there
// because Julian days begin at noon. The seconds must be UTC, so a local time needs its offset
// taken off first.
double JulianDateOfSeconds(double secondsSince0001) { return 1721425.5 + secondsSince0001 / 86400; }

TEST(ZoneClock, TheAlmanacAndTheMapTakeTheClocksDay) {
    struct Case {
        const char* machine;
        double systemOffsetHours;
        const char* place;
        // A line as GVV30.DAT holds it: the zone comes first, the decimal latitude and longitude
        // next, and the eighth value is the daylight flag. That flag is what turns Auckland's zone
        // 12 from UTC+12 into UTC+13.
        const char* settings;
        double localOffsetHours;  // the PC clock's, which the astronomy must share
        const char* dateRow;
    };
    // clang-format off
    const Case cases[] = {
        {"Pacific/Apia",       13,    "Apia",       "11,-13.83,171.75,-13,50,171,45,0,0,8,1,0,1,1\n",    13,    "Monday, January  4, the   4th day of  2027"},
        {"UTC",                0,     "Apia",       "11,-13.83,171.75,-13,50,171,45,0,0,8,1,0,1,1\n",    -11,   "Sunday, January  3, the   3rd day of  2027"},
        {"UTC",                0,     "Auckland",   "12,-36.85,-174.77,-36,51,-174,46,0,0,8,1,0,1,1\n",  12,    "Monday, January  4, the   4th day of  2027"},
        {"Pacific/Auckland",   13,    "Auckland",   "12,-36.85,-174.77,-36,51,-174,46,1,0,8,1,0,1,1\n",  13,    "Monday, January  4, the   4th day of  2027"},
        {"Pacific/Kiritimati", 14,    "Kiritimati", "10,1.87,157.4,1,52,157,24,0,0,8,1,0,1,1\n",         14,    "Monday, January  4, the   4th day of  2027"},
        {"Pacific/Tongatapu",  13,    "Tonga",      "11,-21.13,175.2,-21,8,175,12,0,0,8,1,0,1,1\n",      13,    "Monday, January  4, the   4th day of  2027"},
        {"Pacific/Chatham",    13.75, "Chatham",    "11.25,-43.95,176.55,-43,57,176,33,1,0,8,1,0,1,1\n", 13.75, "Monday, January  4, the   4th day of  2027"},
        {"Pacific/Honolulu",   -10,   "Honolulu",   "10,21.3,157.86,21,18,157,52,0,0,8,1,0,1,1\n",       -10,   "Sunday, January  3, the   3rd day of  2027"},
        {"Asia/Tokyo",         9,     "Cleveland",  "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n",           -5,    "Sunday, January  3, the   3rd day of  2027"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const PresentSky sky = PresentSkyOn(c.systemOffsetHours, c.settings);
        const std::string where = std::string(c.place) + " on a machine in " + c.machine;
        // One value serves all the cases, since they share one instant; the zone may change the
        // date row but not the Julian date.
        EXPECT_EQ(sky.julianDate, "2461409.13") << where;
        EXPECT_EQ(sky.dateRow, c.dateRow) << where;
        // The Sun and the Moon are those of the middle of the local hour.
        const double local = AlmanacUtcNow + c.localOffsetHours * 3600;
        // The hour is cut in local time and then taken back to UTC, which matters for part-hour
        // zones. Chatham's local time is 04:53, so the middle is 04:30 local or 14:45 UTC, while
        // whole-hour zones get 15:30 UTC.
        const double middleOfHour = std::floor(local / 3600) * 3600 + 1800 - c.localOffsetHours * 3600;
        EXPECT_NEAR(sky.ephemerisJulianDate, JulianDateOfSeconds(middleOfHour), 1e-6) << where;
        EXPECT_NEAR(sky.gmtHours, 15 + 8 / 60.0, 1e-4) << where;
    }
}

// Seconds are left out; the defaulted equality lets a whole reading be compared at once.
struct Shown {
    int year, month, day, hour, minute;
    bool operator==(const Shown&) const = default;
};

// Reads the clock anew on each call, because the fields of a ChosenClock are filled by the reading
// and would otherwise still show the time before a zone change.
Shown ShownNow(Machine& machine, ChosenClock& clock) {
    ReadChosenClock(machine, clock);
    return {clock.year, clock.month, clock.day, clock.hour, clock.minute};
}

TEST(ZoneClock, ATypedTimeStaysAsTypedWhenTheZoneChanges) {
    Machine machine = MachineOn(PcClock::Source::System, -1, 0);
    ObserverAndZone observer = ObserverAt(5, 0, 81.7f);
    SetPcClockZone(machine, observer);
    ChosenClock typed;
    // The day carries the time as its fraction: 21 + 8/24 + 17/1440 is 08:17 on the 21st, here of
    // July 1969.
    SetClockOffset(machine, typed, 21 + 8 / 24.0 + 17 / 1440.0, 7, 1969);
    ChosenClock present;
    ASSERT_EQ(ShownNow(machine, present), (Shown{2027, 1, 3, 8, 26}));

    // Zone 23 is UTC+1, so the PC clock jumps six hours, from 08:26 to 14:26. The typed clock's
    // offset must change by a quarter of a day to go on reading 08:17, while the present keeps an
    // offset of zero and moves along.
    observer.zone = 23;  // Rome
    FollowZoneChange(machine, observer, typed);
    FollowZoneChange(machine, observer, present);
    EXPECT_EQ(ShownNow(machine, typed), (Shown{1969, 7, 21, 8, 17}));
    EXPECT_EQ(ShownNow(machine, present), (Shown{2027, 1, 3, 14, 26}));
    EXPECT_EQ(present.clockOffsetDays, 0.0) << "the present is followed still";

    // Daylight time moves the PC clock one hour more, which the typed clock's offset must absorb
    // in the same way.
    observer.dstFlag = 1;
    FollowZoneChange(machine, observer, typed);
    FollowZoneChange(machine, observer, present);
    EXPECT_EQ(ShownNow(machine, typed), (Shown{1969, 7, 21, 8, 17}));
    EXPECT_EQ(ShownNow(machine, present), (Shown{2027, 1, 3, 15, 26}));
}

TEST(ZoneClock, AClockStartedAtAGivenTimeKeepsItsCourse) {
    const double start = SecondsFromCivil(2024, 6, 15, 12, 0, 0);
    for (const PcClock::Source source : {PcClock::Source::System, PcClock::Source::Virtual}) {
        Machine machine = MachineOn(source, start, 9);
        ChosenClock clock;
        SetClockOffset(machine, clock, 1, 1, 2000);
        // Kept for an exact comparison: the offset must be left untouched, not worked out again to
        // nearly the same value.
        const double typedOffset = clock.clockOffsetDays;
        ObserverAndZone tokyo = ObserverAt(15, 1, -139.7f);
        // Zone 15 with daylight time is UTC+10, yet a clock given its own start does not move, and
        // so the typed offset needs no correction.
        FollowZoneChange(machine, tokyo, clock);
        EXPECT_EQ(machine.Clock().Read().timeText, "12:00:00");
        EXPECT_EQ(clock.clockOffsetDays, typedOffset);
        // Nor does the machine's zone choose the day: Apia's zone 11 west of
        // Greenwich is UTC-11 here, on a machine at UTC+9 as on any other.
        ObserverAndZone apia = ObserverAt(11, 0, 171.75f);
        SetPcClockZone(machine, apia);
        EXPECT_EQ(apia.zoneSide, ZoneSide::West);
    }
}

TEST(ZoneClock, TheClockFollowsTheSettingsAsLoadedAndAsAnotherCopySavedThem) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    // The work folder must be the temporary one, where the settings file was just written, and not
    // the default current folder.
    Machine machine = MachineOn(PcClock::Source::System, -1, 9, FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS));
    ProgramState state(Edition::Vga);
    LoadSettings(machine, state);
    EXPECT_EQ(machine.Clock().Read().timeText, "08:26:40");
    // Another copy moved the observer to Rome; this copy saves a brightness.
    dir.WriteWorkFile("GVV30.DAT", "23,41.9,-12.5,41,54,-12,30,0,0,8,1,0,1,1\n");
    state.vgaMap.mapOptions.brightness = 9;
    // Saving takes over the observer the other copy wrote before it stores this copy's change, and
    // the PC clock must follow: 13:26:40 UTC is 14:26:40 in zone 23. No separate call sets the
    // zone here.
    SaveSettings(machine, state);
    ASSERT_EQ(state.observer.zone, 23);
    EXPECT_EQ(machine.Clock().Read().timeText, "14:26:40");
}

}  // namespace
