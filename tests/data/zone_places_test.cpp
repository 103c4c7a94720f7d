// The graphical zone finder, run on the shipped zone outlines, gives every
// place of tests/data/zone_places.csv (each gazetteer record and the principal
// place of each zone of the tz database north of 60 S, positions as typed
// into the position form) the zone of its standard time, a part-hour zone
// with its fraction; and the table itself takes the winter's offset as
// standard where the tz database writes a negative saving (Ireland).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/csv_rows.h"
#include "support/shipped_data.h"
#include "vga/zone_finder.h"

namespace {

struct Place {
    std::string name, timeZone;
    float latitudeDeg, longitudeDeg;  // north and west positive
    float zone;                       // hours west of Greenwich
};

// Degrees and minutes as the position form takes them; "-0" keeps its sign.
float Typed(const std::string& degrees, const std::string& minutes) {
    return DecimalDegrees(std::stof(degrees), std::stof(minutes), degrees[0] == '-');
}

std::vector<Place> ReadPlaces() {
    std::vector<Place> places;
    for (const std::vector<std::string>& f : ReadCsvRows("tests/data/zone_places.csv"))
        places.push_back({f[0] + " " + f[1], f[6], Typed(f[2], f[3]), Typed(f[4], f[5]), std::stof(f[7])});
    return places;
}

// The places grouped by the pixel the finder tests for them: its answer
// depends on that pixel alone, so it runs once a pixel.
std::vector<std::vector<Place>> PlacesByPixel() {
    std::map<std::pair<int, int>, std::vector<Place>> groups;
    for (const Place& p : ReadPlaces()) {
        const ZonePixel pixel = ZoneTestPixel(p.latitudeDeg, p.longitudeDeg);
        groups[{pixel.x, pixel.y}].push_back(p);
    }
    std::vector<std::vector<Place>> byPixel;
    for (auto& [pixel, group] : groups) byPixel.push_back(group);
    return byPixel;
}

// The finder takes a while under the sanitizers: the pixels are dealt into
// shards that run side by side.
constexpr int kShards = 8;

}  // namespace

class ShippedZonePlaces : public ::testing::TestWithParam<int> {};

TEST_P(ShippedZonePlaces, FinderGivesEachPlaceItsStandardZone) {
    const std::vector<std::vector<Place>> byPixel = PlacesByPixel();
    ASSERT_FALSE(byPixel.empty());
    ShippedDataMachine data;
    for (size_t i = GetParam(); i < byPixel.size(); i += kShards) {
        ObserverAndZone observer;
        observer.latitude.decimal = byPixel[i][0].latitudeDeg;
        observer.longitude.decimal = byPixel[i][0].longitudeDeg;
        FindZoneGraphically(data.Get(), observer);
        for (const Place& p : byPixel[i]) EXPECT_EQ(observer.zone, p.zone) << p.name << " (" << p.timeZone << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShippedZonePlaces, ::testing::Range(0, kShards));

// Islands too small for the boundary data, whose pixel the open sea's zone of
// the longitude had: found in their own zone at their towns (degrees and
// minutes as typed; the table holds libgweather's positions).
TEST(ShippedZonePlaces, SmallIslandsAreFoundInTheirOwnZone) {
    struct Island {
        const char* name;
        const char *latDeg, *latMin, *westDeg, *westMin;
        int zone;
    };
    const Island islands[] = {
        {"Georgetown, Ascension", "-7", "56", "14", "25", 0},
        {"Saint Paul, Pribilof Islands", "57", "7", "170", "17", 9},
        {"Saint George, Pribilof Islands", "56", "36", "169", "33", 9},
        {"San Andres, Colombia", "12", "35", "81", "42", 5},
    };
    ShippedDataMachine data;
    for (const Island& i : islands) {
        ObserverAndZone observer;
        observer.latitude.decimal = Typed(i.latDeg, i.latMin);
        observer.longitude.decimal = Typed(i.westDeg, i.westMin);
        FindZoneGraphically(data.Get(), observer);
        EXPECT_EQ(observer.zone, i.zone) << i.name;
    }
}

TEST(ZonePlaceTable, TakesTheWinterOffsetAsStandardTime) {
    // Ireland's winter time is a negative saving in the tz database; Morocco
    // and British Columbia keep one offset all year (+0, -7); part-hour zones
    // keep their fraction, Lord Howe its winter's +10:30.
    // clang-format off
    const std::map<std::string, float> expected = {
        {"gazetteer Ireland: Dublin", 0},       {"gazetteer Ireland: Cork", 0},
        {"zone.tab IE: Europe/Dublin", 0},      {"zone.tab GB: Europe/London", 0},
        {"zone.tab MA: Africa/Casablanca", 0},  {"zone.tab NA: Africa/Windhoek", 22},
        {"zone.tab AU: Australia/Sydney", 14},  {"zone.tab AU: Australia/Lord_Howe", 13.5},
        {"zone.tab AU: Australia/Broken_Hill", 14.5}, {"zone.tab IN: Asia/Kolkata", 18.5},
        {"zone.tab CA: America/St_Johns", 3.5}, {"zone.tab NP: Asia/Kathmandu", 18.25},
        {"zone.tab NZ: Pacific/Chatham", 11.25}, {"zone.tab CL: Pacific/Easter", 6},
        {"zone.tab BR: America/Rio_Branco", 5}, {"gazetteer United Arab Emirates: Dubai", 20},
        {"zone.tab CA: America/Vancouver", 7},
    };
    // clang-format on
    std::map<std::string, float> found;
    for (const Place& p : ReadPlaces())
        if (expected.count(p.name)) found[p.name] = p.zone;
    EXPECT_EQ(found, expected);
}
