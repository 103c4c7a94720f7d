// The graphical zone finder with the shipped zone outlines: well-known
// cities and the frame clamp at the date line and the top of the map (the
// table of city zones is checked in tests/data/zone_cities_test.cpp); and
// the part-hour pass over a small area file of its own.
#include "vga/zone_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "vga_test_machine.h"

namespace {
float ZoneOf(float latitudeDeg, float longitudeDeg, const char* partHourFile = nullptr) {
    VgaTestMachine vm;
    if (partHourFile) vm.dir().WriteWorkFile("V30TZFR.DAT", partHourFile);
    ObserverAndZone observer;
    observer.latitude.decimal = latitudeDeg;
    observer.longitude.decimal = longitudeDeg;
    observer.zone = -1;
    FindZoneGraphically(vm.machine(), observer);
    return observer.zone;
}

// Two areas on the meridian: a square from 2 W to 2 E and 50 N to 53 N with
// a fill point inside, zone 0.5; then a square ring north of it, 3 W to 3 E
// and 55 N to 60 N around a hole of 1.5 W to 1.5 E and 56.5 N to 58.5 N,
// with a fill point between its two outlines, zone 23.75.
const char* const TwoAreas =
    "0.5,1\n0,51.5\n2,53,-2,53,-2,50,2,50,2,53\n9999,9999\n"
    "23.75,1\n0,55.5\n3,60,-3,60,-3,55,3,55,3,60\n8888,8888\n"
    "1.5,58.5,-1.5,58.5,-1.5,56.5,1.5,56.5,1.5,58.5\n9999,9999\n";

struct Case {
    const char* place;
    float latitudeDeg, longitudeDeg;  // north and west positive
    float zone;                       // hours west of Greenwich
};
}  // namespace

TEST(VgaZoneFinder, FindsTheZonesOfWellKnownCities) {
    // clang-format off
    const Case cases[] = {
        {"New York", 40.71f, 74.01f, 5},      {"Tokyo", 35.68f, -139.69f, 15},
        {"Auckland", -36.85f, -174.76f, 12}, {"London", 51.51f, 0.13f, 0},
        {"Paris", 48.86f, -2.35f, 23},        {"Greenwich", 51.48f, 0.0f, 0},
        {"Lisbon", 38.72f, 9.14f, 0},
        {"Fiji at 179 50 E", -17.75f, -179.83f, 12},  // on the frame column: tested one inside
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ZoneOf(c.latitudeDeg, c.longitudeDeg), c.zone) << c.place;
    // Typed past 80 N (79.5 deg 59 min): tested on the first row inside the frame,
    // so it finds the zone just below it, not the fallback 12.
    EXPECT_EQ(ZoneOf(80.48f, 59.0f), ZoneOf(79.9f, 59.0f));
    EXPECT_NE(ZoneOf(80.48f, 59.0f), 12);
}

TEST(VgaZoneFinder, TakesThePartHourZoneOfTheAreaThatCoversThePosition) {
    // clang-format off
    const Case cases[] = {
        {"London, inside the square", 51.51f, 0.13f, 0.5f},
        {"on the square's outline", 53.0f, 0.0f, 0.5f},
        {"Paris, outside both", 48.86f, -2.35f, 23},
        {"in the ring, away from its fill point", 59.0f, 2.0f, 23.75f},
        {"in the ring's hole", 57.5f, 0.0f, 0},
        {"Bergen, outside both", 60.39f, -5.32f, 23},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ZoneOf(c.latitudeDeg, c.longitudeDeg, TwoAreas), c.zone) << c.place;
    EXPECT_EQ(ZoneOf(51.51f, 0.13f, ""), 0) << "no areas";
}

TEST(VgaZoneFinder, RefusesABlockThatIsNoPartHourZone) {
    // A zone of 24 or below 0, a negative number of fill points; New York is
    // in none of the areas, so every block is read.
    for (const char* file : {"24,0\n2,53,-2,53\n9999,9999\n", "0.5,-1\n2,53,-2,53\n9999,9999\n",
                             "23.75,0\n3,60,-3,60\n9999,9999\n-0.5,0\n"}) {
        try {
            ZoneOf(40.71f, 74.01f, file);
            ADD_FAILURE() << "accepted: " << file;
        } catch (const ProgramError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("V30TZFR.DAT: line ")) << file;
        }
    }
}

TEST(VgaZoneFinder, ReturnsToTheTextScreenOnAMatch) {
    VgaTestMachine vm;
    ObserverAndZone observer;
    observer.latitude.decimal = 40.71f;
    observer.longitude.decimal = 74.01f;
    FindZoneGraphically(vm.machine(), observer);
    EXPECT_EQ(vm.machine().Mode(), ScreenMode::Text25);
}
