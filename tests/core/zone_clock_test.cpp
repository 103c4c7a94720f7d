// The PC clock on the observer's zone: Greenwich time is the system's UTC
// whatever the machine's own time zone, and a typed time survives a change
// of zone.
#include "core/zone_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/chosen_clock.h"
#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "platform/displays/displays.h"
#include "platform/machine.h"
#include "support/file_fixtures.h"
#include "support/fixed_system_time.h"
#include "support/temp_dir.h"

namespace {

// 3 January 2027, 13:26:40 UTC: summer in New Zealand, winter in Europe.
const double UtcNow = SecondsFromCivil(2027, 1, 3, 13, 26, 40);

ObserverAndZone ObserverAt(float zone, float dstFlag, float longitudeDeg) {
    ObserverAndZone observer;
    observer.zone = zone;
    observer.dstFlag = dstFlag;
    observer.longitude.decimal = longitudeDeg;
    return observer;
}

Machine MachineOn(PcClock::Source source, double startSeconds, double systemOffsetHours,
                  FileSystem files = FileSystem(".", ".")) {
    return Machine(CreateHeadlessDisplay(), PcClock(source, startSeconds, FixedSystemTimeAt(UtcNow, systemOffsetHours)),
                   std::move(files));
}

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
        const ObserverAndZone observer = ObserverAt(c.zone, c.dstFlag, c.longitudeDeg);
        SetPcClockZone(machine, observer);
        const ClockReading local = machine.Clock().Read();
        const ClockReading expected = ReadingAt(UtcNow + c.expectedOffsetHours * 3600);
        EXPECT_EQ(local.dateText + " " + local.timeText, expected.dateText + " " + expected.timeText)
            << c.place << " on a machine in " << c.machine;
        // The panels' Greenwich time is that of `date -u`: 13:26:40.
        ChosenClock clock;
        ReadChosenClock(local, clock);
        ComputeGmtHours(local, observer, clock);
        EXPECT_NEAR(clock.gmtHours, 13 + 26 / 60.0 + 40 / 3600.0, 1e-4) << c.place << " on a machine in " << c.machine;
    }
}

TEST(ZoneClock, WithoutTheSystemsZoneTheLongitudeDecidesBetweenTheTwoDays) {
    struct Case {
        float zone, longitudeDeg;
        double offsetHours;
    };
    const Case cases[] = {
        {11, 171.75f, -11},
        {11, -171.75f, 13},
        {12, -174.77f, 12},
        {12, 0, -12},
        {10, -151.2f, 14},
        {5, -139.7f, -5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(UtcOffsetHours(c.zone, 0, c.longitudeDeg, std::nullopt), c.offsetHours)
            << "zone " << c.zone << " at longitude " << c.longitudeDeg;
}

TEST(ZoneClock, AHeadlessClockFollowingThePresentStartsAtTheObserversTime) {
    // A virtual clock never reads the system's zone: Apia's zone 11 west of
    // Greenwich is UTC-11 even on a machine whose own time is UTC+13.
    Machine machine = MachineOn(PcClock::Source::Virtual, -1, 13);
    EXPECT_EQ(machine.Clock().SystemLocalOffsetSeconds(), std::nullopt);
    SetPcClockZone(machine, ObserverAt(11, 0, 171.75f));
    EXPECT_EQ(machine.Clock().Read().timeText, "02:26:40");
    machine.Clock().Advance(20);
    EXPECT_EQ(machine.Clock().Read().timeText, "02:27:00");
}

struct Shown {
    int year, month, day, hour, minute;
    bool operator==(const Shown&) const = default;
};

Shown ShownNow(Machine& machine, ChosenClock& clock) {
    ReadChosenClock(machine, clock);
    return {clock.year, clock.month, clock.day, clock.hour, clock.minute};
}

TEST(ZoneClock, ATypedTimeStaysAsTypedWhenTheZoneChanges) {
    Machine machine = MachineOn(PcClock::Source::System, -1, 0);
    ObserverAndZone observer = ObserverAt(5, 0, 81.7f);
    SetPcClockZone(machine, observer);
    ChosenClock typed;
    SetClockOffset(machine, typed, 21 + 8 / 24.0 + 17 / 1440.0, 7, 1969);
    ChosenClock present;
    ASSERT_EQ(ShownNow(machine, present), (Shown{2027, 1, 3, 8, 26}));

    observer.zone = 23;  // Rome
    FollowZoneChange(machine, observer, typed);
    FollowZoneChange(machine, observer, present);
    EXPECT_EQ(ShownNow(machine, typed), (Shown{1969, 7, 21, 8, 17}));
    EXPECT_EQ(ShownNow(machine, present), (Shown{2027, 1, 3, 14, 26}));
    EXPECT_EQ(present.clockOffsetDays, 0.0) << "the present is followed still";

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
        const double typedOffset = clock.clockOffsetDays;
        FollowZoneChange(machine, ObserverAt(15, 1, -139.7f), clock);
        EXPECT_EQ(machine.Clock().Read().timeText, "12:00:00");
        EXPECT_EQ(clock.clockOffsetDays, typedOffset);
    }
}

TEST(ZoneClock, TheClockFollowsTheSettingsAsLoadedAndAsAnotherCopySavedThem) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    Machine machine = MachineOn(PcClock::Source::System, -1, 9, FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS));
    ProgramState state(Edition::Vga);
    LoadSettings(machine, state);
    EXPECT_EQ(machine.Clock().Read().timeText, "08:26:40");
    // Another copy moved the observer to Rome; this copy saves a brightness.
    dir.WriteWorkFile("GVV30.DAT", "23,41.9,-12.5,41,54,-12,30,0,0,8,1,0,1,1\n");
    state.vgaMap.mapOptions.brightness = 9;
    SaveSettings(machine, state);
    ASSERT_EQ(state.observer.zone, 23);
    EXPECT_EQ(machine.Clock().Read().timeText, "14:26:40");
}

}  // namespace
