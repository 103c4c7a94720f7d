// The graphical zone finder, run on the shipped zone outlines, gives for
// real cities the zone a person there keeps (tests/data/zone_cities.csv).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/csv_rows.h"
#include "support/shipped_data.h"
#include "vga/zone_finder.h"

namespace {

struct City {
    std::string name;
    float latitudeDeg, longitudeDeg;  // north and west positive
    float zone;                       // hours west of Greenwich, a part-hour zone with its fraction
};

std::vector<City> ReadCities() {
    std::vector<City> cities;
    for (const std::vector<std::string>& f : ReadCsvRows("tests/data/zone_cities.csv"))
        cities.push_back({f[0], std::stof(f[1]), std::stof(f[2]), std::stof(f[3])});
    return cities;
}

}  // namespace

TEST(ShippedZoneOutlines, FinderGivesEachCityItsStandardZone) {
    const std::vector<City> cities = ReadCities();
    ASSERT_GE(cities.size(), 40u);
    bool zoneSeen[24] = {};
    for (const City& c : cities) {
        ShippedDataMachine data;
        ObserverAndZone observer;
        observer.latitude.decimal = c.latitudeDeg;
        observer.longitude.decimal = c.longitudeDeg;
        FindZoneGraphically(data.Get(), observer);
        EXPECT_EQ(observer.zone, c.zone) << c.name;
        if (c.zone == std::floor(c.zone)) zoneSeen[static_cast<int>(c.zone)] = true;
    }
    for (int z = 0; z < 24; ++z) EXPECT_TRUE(zoneSeen[z]) << "no city of whole-hour zone " << z;
}
