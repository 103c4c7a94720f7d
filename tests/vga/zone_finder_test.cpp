// The graphical zone finder with the shipped zone outlines: well-known
// cities and the frame clamp at the date line and the top of the map (the
// table of city zones is checked in tests/data/zone_cities_test.cpp).
#include "vga/zone_finder.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "vga_test_machine.h"

namespace {
int16_t ZoneOf(float latitudeDeg, float longitudeDeg) {
    VgaTestMachine vm;
    ObserverAndZone observer;
    observer.latitude.decimal = latitudeDeg;
    observer.longitude.decimal = longitudeDeg;
    observer.zone = -1;
    FindZoneGraphically(vm.machine(), observer);
    return static_cast<int16_t>(observer.zone);
}
}  // namespace

TEST(VgaZoneFinder, FindsTheZonesOfWellKnownCities) {
    struct Case {
        const char* city;
        float latitudeDeg, longitudeDeg;
        int16_t zone;
    };
    // clang-format off
    const Case cases[] = {
        {"New York", 40.71f, 74.01f, 5},      {"Tokyo", 35.68f, -139.69f, 15},
        {"Auckland", -36.85f, -174.76f, 12}, {"London", 51.51f, 0.13f, 0},
        {"Paris", 48.86f, -2.35f, 23},        {"Greenwich", 51.48f, 0.0f, 0},
        {"Lisbon", 38.72f, 9.14f, 0},
        {"Fiji at 179 50 E", -17.75f, -179.83f, 12},  // on the frame column: tested one inside
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ZoneOf(c.latitudeDeg, c.longitudeDeg), c.zone) << c.city;
    // Typed past 80 N (79.5 deg 59 min): tested on the first row inside the frame,
    // so it finds the zone just below it, not the fallback 12.
    EXPECT_EQ(ZoneOf(80.48f, 59.0f), ZoneOf(79.9f, 59.0f));
    EXPECT_NE(ZoneOf(80.48f, 59.0f), 12);
}

TEST(VgaZoneFinder, ReturnsToTheTextScreenOnAMatch) {
    VgaTestMachine vm;
    ObserverAndZone observer;
    observer.latitude.decimal = 40.71f;
    observer.longitude.decimal = 74.01f;
    FindZoneGraphically(vm.machine(), observer);
    EXPECT_EQ(vm.machine().Mode(), ScreenMode::Text25);
}
