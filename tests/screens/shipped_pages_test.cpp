// The shipped gazetteer and help files: their record layout, and the
// gazetteer's positions against well-known ones.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Cuts a file without line ends into records of equal length. A short tail is left out of the
// result and reported as a failure. A file that cannot be opened reads as empty and passes the
// length check, but then yields no records, which the callers' own checks refuse.
std::vector<std::string> Records(const std::string& name, size_t length) {
    std::ifstream in(std::string(GV_DATA_DIR_FOR_TESTS) + "/" + name, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    for (size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
    EXPECT_EQ(bytes.size() % length, 0u) << name << " is not a whole number of records";
    return records;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Decimal degrees of a degrees field (a "-0" keeps its sign) and a minutes field.
double Degrees(const std::string& degreesField, const std::string& minutesField) {
    // The sign is taken from the text because the number cannot carry it through the sum: "-0" and
    // "13" give 0 + 13/60 = 0.217, which is then negated. A blank field makes stod throw before
    // front() is reached.
    const std::string degrees = Trimmed(degreesField);
    const double magnitude = std::abs(std::stod(degrees)) + std::stod(minutesField) / 60.0;
    return degrees.front() == '-' ? -magnitude : magnitude;
}

// North and west are positive, south and east negative.
struct GazetteerEntry {
    std::string region, city;
    double latitudeDeg, longitudeWestDeg;
};

// Columns as under the header "COUNTRY  CITY  DEG MIN  DEG MIN": region 1-21,
// city 22-38, latitude degrees 39-41 and minutes 42-47, longitude degrees
// 48-56 and minutes 57-62.
GazetteerEntry ParseGazetteer(const std::string& r) {
    // The offsets are one less than the columns named above. The widths 21 + 17 + 3 + 6 + 9 + 6
    // add up to the record length of 62.
    return {Trimmed(r.substr(0, 21)), Trimmed(r.substr(21, 17)), Degrees(r.substr(38, 3), r.substr(41, 6)),
            Degrees(r.substr(47, 9), r.substr(56, 6))};
}

}  // namespace

// 25 pages of 17 records make 425. The layout checks inside the loop are assertions, so a
// misaligned record stops the test before its fields are parsed as numbers.
TEST(ShippedGazetteer, HasTwentyFivePagesOfSeventeenAlignedRecords) {
    const auto records = Records("GAZ30.DAT", 62);
    ASSERT_EQ(records.size(), 425u);
    std::string previousRegion;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& r = records[i];
        SCOPED_TRACE("record " + std::to_string(i + 1) + ": " + r);
        // Also keeps out tabs and line ends, which would shift the columns of later records.
        for (char c : r) ASSERT_TRUE(c >= 32 && c < 127);
        ASSERT_NE(r[0], ' ');
        ASSERT_EQ(r[20], ' ');  // region and city never run together
        ASSERT_NE(r[21], ' ');
        ASSERT_EQ(r[37], ' ');
        // Numbers end under the last letter of their heading.
        for (int column : {40, 46, 55, 61}) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(r[column])));
        const GazetteerEntry e = ParseGazetteer(r);
        EXPECT_LT(std::abs(e.latitudeDeg), 90.0);
        EXPECT_LE(std::abs(e.longitudeWestDeg), 180.0);
        EXPECT_LT(std::stoi(r.substr(41, 6)), 60);
        EXPECT_LT(std::stoi(r.substr(56, 6)), 60);
        // Sorted by state or country, without regard to case.
        std::string region = e.region;
        // tolower is defined only for unsigned char values and EOF, hence the inner cast.
        for (char& c : region) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Equal neighbours are allowed, since a region may have several cities. The empty starting
        // value sorts before any region.
        EXPECT_LE(previousRegion, region);
        previousRegion = region;
    }
}

TEST(ShippedGazetteer, WellKnownCitiesStandWhereTheyAre) {
    struct Known {
        const char* region;
        const char* city;
        double latitudeDeg, longitudeWestDeg;  // city centre, north and west positive
    };
    // The minus sign stands outside the parentheses so that it covers the minutes: Paris is -(2 +
    // 21/60) = -2.35, not -1.65.
    const Known known[] = {
        {"Ohio", "Cleveland", 41 + 29 / 60.0, 81 + 41 / 60.0},
        {"New York", "New York", 40 + 43 / 60.0, 74 + 0 / 60.0},
        {"United Kingdom", "London", 51 + 30 / 60.0, 0 + 8 / 60.0},
        {"France", "Paris", 48 + 51 / 60.0, -(2 + 21 / 60.0)},
        {"Japan", "Tokyo", 35 + 41 / 60.0, -(139 + 41 / 60.0)},
        {"New South Wales", "Sydney", -(33 + 52 / 60.0), -(151 + 13 / 60.0)},
        {"Brazil", "Rio de Janeiro", -(22 + 54 / 60.0), 43 + 12 / 60.0},
        {"Argentina", "Buenos Aires", -(34 + 36 / 60.0), 58 + 23 / 60.0},
        {"Russia", "Moscow", 55 + 45 / 60.0, -(37 + 37 / 60.0)},
        {"Hawaii", "Honolulu", 21 + 18 / 60.0, 157 + 51 / 60.0},
        {"Alaska", "Anchorage", 61 + 13 / 60.0, 149 + 54 / 60.0},
        {"Iceland", "Reykjavik", 64 + 8 / 60.0, 21 + 56 / 60.0},
        {"Singapore", "Singapore", 1 + 17 / 60.0, -(103 + 51 / 60.0)},
        {"Ecuador", "Quito", -(0 + 13 / 60.0), 78 + 31 / 60.0},  // south by less than a degree: "-0"
    };
    // Six minutes of arc, 0.1 degree, leaves room for sources that place a city's centre
    // differently.
    const double toleranceDeg = 6.0 / 60.0;
    std::vector<GazetteerEntry> entries;
    for (const auto& r : Records("GAZ30.DAT", 62)) entries.push_back(ParseGazetteer(r));
    for (const Known& k : known) {
        SCOPED_TRACE(std::string(k.city) + ", " + k.region);
        const GazetteerEntry* found = nullptr;
        // Names must match exactly, including case.
        for (const auto& e : entries)
            if (e.region == k.region && e.city == k.city) found = &e;
        ASSERT_NE(found, nullptr);
        EXPECT_NEAR(found->latitudeDeg, k.latitudeDeg, toleranceDeg);
        EXPECT_NEAR(found->longitudeWestDeg, k.longitudeWestDeg, toleranceDeg);
    }
}

// tests/data/gazetteer_sources.csv holds, for each city, the positions that
// tzdata's zone table, libgweather and GeoNames give it (written by the
// gazetteer's generator); every record must lie within 6' of each.
TEST(ShippedGazetteer, EveryCityLiesWithinSixMinutesOfItsSources) {
    std::vector<GazetteerEntry> entries;
    for (const auto& r : Records("GAZ30.DAT", 62)) entries.push_back(ParseGazetteer(r));
    std::ifstream in(std::string(GV_SOURCE_DIR) + "/tests/data/gazetteer_sources.csv");
    ASSERT_TRUE(in) << "tests/data/gazetteer_sources.csv missing";
    const double toleranceDeg = 6.0 / 60.0 + 1e-4;  // the extract is rounded to 1e-4 degree
    // Runs parallel to entries, by index, to find the records no source line mentions.
    std::vector<bool> checked(entries.size(), false);
    std::string line;
    // The line that ends this loop is the header. It has been read by then and is overwritten by
    // the next getline, so it is never taken for data.
    while (std::getline(in, line) && line.rfind('#', 0) == 0) {}  // comments, then the header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const size_t comma = line.find(',', at);
            // For the last field comma is npos, and substr cuts the oversized count down to the
            // end of the line. Quoted commas are not understood.
            fields.push_back(line.substr(at, comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        // Region, city, a third field that is not compared, then latitude and west longitude in
        // degrees.
        ASSERT_EQ(fields.size(), 5u) << line;
        SCOPED_TRACE(line);
        size_t i = 0;
        while (i < entries.size() && !(entries[i].region == fields[0] && entries[i].city == fields[1])) ++i;
        // Must stop the test here, because i indexes entries just below.
        ASSERT_LT(i, entries.size()) << "no such record";
        EXPECT_NEAR(entries[i].latitudeDeg, std::stod(fields[3]), toleranceDeg);
        EXPECT_NEAR(entries[i].longitudeWestDeg, std::stod(fields[4]), toleranceDeg);
        // A city may have several source lines; each is compared, and marking it again changes
        // nothing.
        checked[i] = true;
    }
    // Only the records tools/README.md lists are unknown to every source.
    std::vector<std::string> unchecked;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!checked[i]) unchecked.push_back(entries[i].city + ", " + entries[i].region);
    // The whole list is compared, so the test fails both when another record loses its sources and
    // when Montpelier gains one.
    EXPECT_EQ(unchecked, std::vector<std::string>{"Montpelier, Vermont"});
}

// A help page is 18 records of 80 characters, blank lines included, and both files must end on a
// full page.
TEST(ShippedHelp, HasEighteenRecordsOfEightyPlainCharactersAPage) {
    for (const char* name : {"HELPV30.DAT", "HELPC30.DAT"}) {
        SCOPED_TRACE(name);
        const auto records = Records(name, 80);
        ASSERT_FALSE(records.empty());
        ASSERT_EQ(records.size() % 18, 0u) << "the last page is short";
        for (size_t page = 0; page < records.size() / 18; ++page) {
            int written = 0;
            for (size_t line = 0; line < 18; ++line) {
                const std::string& r = records[page * 18 + line];
                for (char c : r) ASSERT_TRUE(c >= 32 && c < 127) << "page " << page + 1;
                if (!Trimmed(r).empty()) ++written;
            }
            // At least 10 of the 18 lines must hold something other than spaces.
            EXPECT_GE(written, 10) << "page " << page + 1 << " is nearly empty";
        }
    }
}
