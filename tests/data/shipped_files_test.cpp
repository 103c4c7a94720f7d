// The shipped map data files: sizes and headers, what the map pictures may
// hold and where, the COPY batch files, the row-latitude table and the layout
// of the two zone files, each read with the program's own readers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/dos/command_interpreter.h"
#include "platform/dos/files.h"
#include "support/shipped_data.h"
#include "vga/projection.h"

namespace {

const char* const planeExtensions[] = {"BLU", "GRN", "RED", "INT"};
const char* const mapBases[] = {"ELEVMAP", "NATMAP"};

// Both ends are included, which makes 577 columns by 400 rows. The pictures and the part-hour fill
// points are held to this same frame.
bool InsideVgaMap(int x, int y) { return x >= 63 && x <= 639 && y >= 47 && y <= 446; }

// The polylines of one block of a zone file: pairs up to 9999,9999, split at 8888,8888.
struct ZoneBlock {
    std::vector<std::vector<std::pair<float, float>>> polylines;
};
// Stops just after the end pair, so the same reader can go on with the next block. For example
// 10,20 11,21 8888,8888 12,22 13,23 9999,9999 gives two polylines of two points.
ZoneBlock ReadZoneBlock(SequentialReader& reader) {
    ZoneBlock block;
    // A polyline is open before the first pair is read. An empty block, or a split right before
    // the end, therefore leaves an empty polyline, which ExpectPlausiblePolylines rejects.
    block.polylines.emplace_back();
    for (;;) {
        const float lon = reader.ReadSingle(), lat = reader.ReadSingle();
        // Both values must match to count as a marker. Whole numbers of this size are exact in a
        // float, so plain equality is enough.
        if (lon == 9999 && lat == 9999) return block;
        if (lon == 8888 && lat == 8888) {
            block.polylines.emplace_back();
            continue;
        }
        block.polylines.back().emplace_back(lon, lat);
    }
}

// A failed ASSERT leaves this helper but not the test that called it. The range checks also catch
// a reader that has slipped out of step, since a stray 8888 or 9999 is no longitude.
void ExpectPlausiblePolylines(const ZoneBlock& block, const std::string& what) {
    for (const auto& line : block.polylines) {
        ASSERT_GE(line.size(), 2u) << what << ": a polyline begins with two pairs";
        for (const auto& [lon, lat] : line) {
            EXPECT_TRUE(lon >= -180.0f && lon <= 180.0f) << what << ": longitude " << lon;
            EXPECT_TRUE(lat >= -70.25f && lat <= 80.25f) << what << ": latitude " << lat;
        }
    }
}

}  // namespace

TEST(ShippedFiles, PlaneFilesAreMemoryImagesOfOnePlane) {
    for (const char* base : mapBases)
        for (const char* ext : planeExtensions) {
            const std::string name = std::string(base) + "." + ext;
            const std::vector<uint8_t> bytes = ReadShippedFile(name);
            // The size is the 7 header bytes plus 38400, one bit for each pixel of a 640 by 480
            // screen. It is asserted because the header copy below needs at least 7 bytes.
            ASSERT_EQ(bytes.size(), 38407u) << name;
            const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 7);
            EXPECT_EQ(header, (std::vector<uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x96})) << name;
        }
}

TEST(ShippedFiles, MapPicturesHoldMapColoursInsideTheFrameAndNothingOutside) {
    ShippedDataMachine data;
    for (const char* base : mapBases) {
        const Picture map = data.VgaMap(base);
        // Faults are counted and reported once for each map, since a shifted picture would
        // otherwise print thousands of failures.
        int outside = 0, dayBit = 0, blank = 0;
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x) {
                const int a = map.At(x, y);
                if (!InsideVgaMap(x, y)) outside += a != 0;
                else if (a > 7) ++dayBit;
                else if (a == 0) ++blank;
            }
        EXPECT_EQ(outside, 0) << base << ": pixels set outside columns 63-639, rows 47-446";
        EXPECT_EQ(dayBit, 0) << base << ": pixels with the day-mask bit";
        EXPECT_EQ(blank, 0) << base << ": map pixels without a class";
    }
}

TEST(ShippedFiles, CopyBatchFilesLeaveTheChosenMapAsTempmapScratchFiles) {
    const struct {
        const char* command;
        const char* base;
    } cases[] = {{"COPYM1", "ELEVMAP"}, {"COPYM2", "NATMAP"}};
    for (const auto& c : cases) {
        // A new machine for each command, so that COPYM2 cannot pass on scratch files left by
        // COPYM1.
        ShippedDataMachine data;
        const CommandResult result = data.Get().Commands().Run(c.command);
        ASSERT_TRUE(result.ok) << c.command << ": " << result.message;
        for (const char* ext : planeExtensions) {
            const std::string copy = std::string("TEMPMAP.") + ext;
            const std::vector<uint8_t> original = ReadShippedFile(std::string(c.base) + "." + ext);
            EXPECT_EQ(data.Get().Files().ReadAllBytes(copy, 65536), original) << c.command << " " << copy;
        }
    }
}

TEST(ShippedFiles, RowLatitudeTableMapsEveryRowBackToItself) {
    ShippedDataMachine data;
    SequentialReader reader(data.Get().Files(), "MSLOOKUP.DAT", 1 << 24);
    // Starting at the pole makes the first row pass the same test as the rest: latitudes must fall
    // strictly from one row to the next.
    float previous = 90.0f;
    for (int row = 47; row <= 445; ++row) {
        ASSERT_FALSE(reader.AtEnd()) << "table ends before row " << row;
        const float lat = reader.ReadSingle();
        // The projection rounds to a row, so the table need not hold one exact latitude, just one
        // that lands on its own row. Rows 47 to 445 make 399 entries.
        EXPECT_EQ(LatitudeToY(lat), row) << "latitude " << lat;
        EXPECT_LT(lat, previous) << "row " << row;
        previous = lat;
    }
    EXPECT_TRUE(reader.AtEnd()) << "more than 399 latitudes";
}

TEST(ShippedFiles, CgaImageIsTheScreenMemoryWithOnlyBlackAndMagentaInTheFrame) {
    const std::vector<uint8_t> bytes = ReadShippedFile("MAPC30.DAT");
    ASSERT_EQ(bytes.size(), 7u + 16384u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}));
    ShippedDataMachine data;
    const Picture map = data.CgaMap();
    int outside = 0, otherColours = 0, land = 0;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const int c = map.At(x, y);
            const bool inside = x >= 30 && x <= 318 && y >= 18 && y <= 186;
            // A pixel adds to one count at most. Inside the frame 2 is land and 0 is water, and 0
            // passes without being counted.
            if (!inside) outside += c != 0;
            else if (c != 0 && c != 2) ++otherColours;
            else land += c == 2;
        }
    EXPECT_EQ(outside, 0) << "pixels outside columns 30-318, rows 18-186";
    EXPECT_EQ(otherColours, 0) << "colours 1 or 3 would let the daylight paint through";
    // The frame is 289 columns by 169 rows, and a fifth of it is 9768 pixels; an almost blank
    // picture would pass the two checks above but not this one.
    EXPECT_GT(land, 289 * 169 / 5) << "hardly any land";
}

TEST(ShippedFiles, ZoneBoundaryFileIsOneSetOfPolylines) {
    ShippedDataMachine data;
    SequentialReader reader(data.Get().Files(), "V30TZDR.DAT", 1 << 24);
    const ZoneBlock lines = ReadZoneBlock(reader);
    // Being at the end after one block shows that the file has a single end pair and nothing
    // behind it.
    EXPECT_TRUE(reader.AtEnd()) << "data after 9999,9999";
    ExpectPlausiblePolylines(lines, "V30TZDR.DAT");
    size_t points = 0;
    for (const auto& line : lines.polylines) points += line.size();
    EXPECT_GT(lines.polylines.size(), 40u);
    EXPECT_LT(points, 10000u) << "boundaries should be simplified, not pixel steps";
}

TEST(ShippedFiles, ZoneOutlineFileHasTwentyFourBlocks) {
    ShippedDataMachine data;
    SequentialReader reader(data.Get().Files(), "V30TZDET.DAT", 1 << 24);
    for (int k = 1; k <= 24; ++k) {
        // Asserted before each block, so a short file stops the test with its block count instead
        // of being read past its end.
        ASSERT_FALSE(reader.AtEnd()) << "only " << k - 1 << " blocks";
        ExpectPlausiblePolylines(ReadZoneBlock(reader), "V30TZDET.DAT block " + std::to_string(k));
    }
    EXPECT_TRUE(reader.AtEnd()) << "more than 24 blocks";
}

TEST(ShippedFiles, PartHourZoneFileHasOneBlockForEachPartHourZone) {
    ShippedDataMachine data;
    SequentialReader reader(data.Get().Files(), "V30TZFR.DAT", 1 << 24);
    std::vector<float> zones;
    while (!reader.AtEnd()) {
        // A record is the zone, a count, that many fill points, and then a block of polylines. The
        // reads must keep this order, as nothing in the file marks where a part begins.
        const float zone = reader.ReadSingle();
        const std::string what = "V30TZFR.DAT zone " + std::to_string(zone);
        // The zone must be a part hour in quarters: 18.25 passes because four times it is 73,
        // while 18 is a whole hour and 18.3 gives 73.2.
        EXPECT_TRUE(zone > 0 && zone < 24 && zone != std::floor(zone) && std::floor(zone * 4) == zone * 4) << what;
        // Compared with the last zone before this one is added; the strict comparison rejects
        // duplicates as well as a wrong order.
        EXPECT_TRUE(zones.empty() || zone > zones.back()) << what << ": zones in order, each once";
        zones.push_back(zone);
        // The count is read once, when the loop starts, and a zone with a count of zero goes
        // straight on to its polylines.
        for (int i = reader.ReadInteger(); i > 0; --i) {
            const float lon = reader.ReadSingle(), lat = reader.ReadSingle();
            EXPECT_TRUE(InsideVgaMap(LongitudeToX(lon), LatitudeToY(lat))) << what << ": fill point " << lon << "," << lat;
        }
        ExpectPlausiblePolylines(ReadZoneBlock(reader), what);
    }
    // India and Sri Lanka, Iran, Afghanistan, Nepal, Myanmar, South Australia,
    // Newfoundland and Chatham at least.
    EXPECT_GE(zones.size(), 8u);
}
