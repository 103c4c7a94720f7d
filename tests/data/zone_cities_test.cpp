// The graphical zone finder, run on the shipped zone outlines, gives for
// real cities the zone a person there keeps (tests/data/zone_cities.csv).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/shipped_data.h"
#include "vga/zone_finder.h"

namespace {

struct City {
    std::string name;
    float latitudeDeg, longitudeDeg;  // north and west positive
    int zone;
};

std::vector<City> ReadCities() {
    std::ifstream in(std::string(GV_SOURCE_DIR) + "/tests/data/zone_cities.csv");
    std::vector<City> cities;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        City c;
        std::string lat, lon, zone;
        std::getline(fields, c.name, ',');
        std::getline(fields, lat, ',');
        std::getline(fields, lon, ',');
        std::getline(fields, zone, ',');
        c.latitudeDeg = std::stof(lat);
        c.longitudeDeg = std::stof(lon);
        c.zone = std::stoi(zone);
        cities.push_back(c);
    }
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
        zoneSeen[c.zone] = true;
    }
    for (int z = 0; z < 24; ++z) EXPECT_TRUE(zoneSeen[z]) << "no city of zone " << z;
}
