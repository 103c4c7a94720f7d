// The settings and locations files: the shipped example, round trips of both
// editions, and the damaged files that must end the program with a message
// naming the file.
#include "core/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "platform/launch.h"
#include "support/file_fixtures.h"
#include "support/headless_machine.h"
#include "support/run_program.h"

namespace {

using ::testing::HasSubstr;

// A working directory with its own empty data directory, so nothing is
// found that the test did not write.
struct SettingsDir {
    // Declared before files, because members are initialised in this order and files takes its
    // paths from dir.
    TempDir dir;
    FileSystem files{dir.WorkDir(), dir.Root()};
};

// The error message of reading the files into a fresh state, or "" when they read.
std::string ReadError(const FileSystem& files, Edition edition) {
    // Each call starts from a new state, so no value of an earlier read can hide a field that was
    // not read.
    ProgramState state(edition);
    try {
        // Another kind of exception is not caught here and fails the calling test, so damaged
        // files have to be reported as a ProgramError.
        ReadSettingsFiles(files, state);
    } catch (const ProgramError& error) {
        return error.what();
    }
    // An empty text means both files were read. The tests that look for a file name in the message
    // therefore also fail when a damaged file is accepted.
    return "";
}

// The first start of an installed program: only the shipped files, and the
// place of the system's time zone. Its first save writes the place, and a
// later save of something else keeps it.
TEST(Settings, AFirstStartPlaceIsWrittenByTheFirstSaveAndKeptByLaterOnes) {
    TempDir dir;
    // The shipped files get a directory of their own, apart from the working directory, so a file
    // found in the latter after the save was written by the save.
    std::filesystem::create_directories(dir.Root() / "shipped");
    WriteFile(dir.Root() / "shipped" / "GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    WriteFile(dir.Root() / "shipped" / "HLITEV30.DAT", "0\n");
    HeadlessMachine machine(FileSystem(dir.WorkDir(), dir.Root() / "shipped"));
    ProgramState state(Edition::Vga);
    // East longitudes are negative and zones count hours west of Greenwich, below 24: nine hours
    // ahead is 24 - 9 = 15. The place differs from the shipped line in zone, latitude and
    // longitude, so it cannot be confused with it.
    LoadFirstStartSettings(machine, state, CommandLinePlace{35.6833f, -139.75f, 15, false});
    SaveSettings(machine, state);
    ASSERT_TRUE(dir.WorkFileExists("GVV30.DAT"));
    // The twelve characters end at the minus sign of the longitude, so the zone, the latitude and
    // the side of Greenwich are checked, but not how the longitude's digits are written.
    EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT").substr(0, 12), "15,35.6833,-") << dir.ReadWorkFile("GVV30.DAT");
    // Only the clock changes before the second save. The place must come through it, although it
    // was never typed into a form.
    state.clock.clockOffsetDays = 0.5;
    SaveSettings(machine, state);
    ProgramState saved(Edition::Vga);
    // Read back into a separate state, so the checks below look at what the file holds and not at
    // what the program still has in memory.
    ReadSettingsFiles(machine.SettingsFiles(), saved);
    EXPECT_EQ(saved.observer.zone, 15);
    EXPECT_EQ(saved.observer.latitude.decimal, 35.6833f);
    EXPECT_EQ(saved.clock.clockOffsetDays, 0.5);
}

TEST(Settings, LoadsTheClevelandExampleLine) {
    SettingsDir d;
    // The line holds the zone, the decimal latitude and longitude, degrees and minutes of each,
    // the daylight-saving flag and the clock offset. Five map options follow for VGA, with
    // brightness first, the mouse readout third and the cities last.
    d.dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    d.dir.WriteWorkFile("HLITEV30.DAT", "1\n48.8667,-2.3333,\"Paris\"\n");
    ProgramState state(Edition::Vga);
    ReadSettingsFiles(d.files, state);
    EXPECT_EQ(state.observer.zone, 5);
    EXPECT_EQ(state.observer.latitude.decimal, 41.5f);
    EXPECT_EQ(state.observer.longitude.decimal, 81.7f);
    EXPECT_EQ(state.observer.latitude.degrees, 41);
    EXPECT_EQ(state.observer.latitude.minutes, 30);
    EXPECT_EQ(state.observer.longitude.degrees, 81);
    EXPECT_EQ(state.observer.longitude.minutes, 42);
    EXPECT_EQ(state.observer.dstFlag, 0);
    EXPECT_EQ(state.clock.clockOffsetDays, 0);
    EXPECT_EQ(state.vgaMap.mapOptions.brightness, 8);
    EXPECT_EQ(state.vgaMap.mapOptions.zoneLines, 1);
    EXPECT_EQ(state.vgaMap.mapOptions.mouseReadout, 0);
    EXPECT_EQ(state.vgaMap.mapOptions.mapNumber, 1);
    EXPECT_EQ(state.vgaMap.mapOptions.cities, 1);
    // The flag is set for a typed -0 only; the 41 degrees here carry their own sign.
    EXPECT_FALSE(state.observer.latitude.negativeZero);
    ASSERT_EQ(state.highlighted.locationCount, 1);
    EXPECT_EQ(state.highlighted.locations[1].comment, "Paris          ");  // the VGA field of 15
    EXPECT_EQ(state.highlighted.locations[1].longitude, -2.3333f);
}

TEST(Settings, ShippedFilesAreFoundThroughTheDataDirectory) {
    TempDir dir;
    // Nothing is written to the working directory, so both files must be found in the data
    // directory.
    const FileSystem files(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS);
    for (Edition edition : {Edition::Vga, Edition::Cga}) {
        ProgramState state(edition);
        ReadSettingsFiles(files, state);
        EXPECT_EQ(state.observer.zone, 5);
        EXPECT_EQ(state.observer.latitude.decimal, 41.5f);
        EXPECT_EQ(state.observer.longitude.minutes, 42);
        // The number of shipped locations is left open, so the list can change without breaking
        // this test.
        EXPECT_GE(state.highlighted.locationCount, 0);
    }
}

// A state with values that are easily lost in a text file: a fractional zone just under 24, a
// negative zero, an east longitude and a large negative offset with a long fraction.
ProgramState SampleState(Edition edition) {
    ProgramState state(edition);
    state.observer.zone = 23.5f;
    // An integer has no negative zero, so the sign of 0 degrees 30 minutes has to be passed
    // separately.
    state.observer.latitude = TypedAngleOf(0, 30, true);  // typed as -0: just south of the equator
    state.observer.longitude = TypedAngleOf(-12, 29);
    state.observer.dstFlag = 1;
    state.clock.clockOffsetDays = -730119.2708333334;  // a chosen date two thousand years back
    state.vgaMap.mapOptions = {2, 15, 0, 1, 1};
    state.highlighted.locationCount = 2;
    state.highlighted.locations[1] = {51.4833f, 0.1f, "Greenwich"};
    state.highlighted.locations[2] = {-33.8667f, -151.2f, "Paris"};
    // Reading the VGA file fills comments up to 15 characters, so the sample must have that form
    // before it is saved: "Greenwich" gets six blanks. Unpadded, it would not equal what is read
    // back.
    if (edition == Edition::Vga)
        for (int i = 1; i <= 2; ++i)
            state.highlighted.locations[i].comment.resize(15, ' ');
    return state;
}

TEST(Settings, RoundTripKeepsEveryKeptFieldInBothEditions) {
    for (Edition edition : {Edition::Vga, Edition::Cga}) {
        SCOPED_TRACE(edition == Edition::Vga ? "VGA" : "CGA");
        SettingsDir d;
        const ProgramState saved = SampleState(edition);
        WriteSettingsFiles(d.files, saved);
        ProgramState loaded(edition);
        ReadSettingsFiles(d.files, loaded);
        EXPECT_EQ(loaded.observer.zone, saved.observer.zone);
        EXPECT_EQ(loaded.observer.latitude.decimal, saved.observer.latitude.decimal);
        EXPECT_EQ(loaded.observer.longitude.decimal, saved.observer.longitude.decimal);
        // The degrees alone read as plain 0. The sign is found in the flag checked next and in the
        // decimal value.
        EXPECT_EQ(loaded.observer.latitude.degrees, 0);
        EXPECT_TRUE(loaded.observer.latitude.negativeZero);  // -0 degrees reads back as typed
        EXPECT_FALSE(loaded.observer.longitude.negativeZero);
        EXPECT_EQ(loaded.observer.longitude.degrees, -12);
        // The minutes stay positive; the sign of the angle is carried by its degrees.
        EXPECT_EQ(loaded.observer.longitude.minutes, 29);
        EXPECT_EQ(loaded.observer.dstFlag, 1);
        // Compared exactly, so the written text needs enough digits to restore the same double.
        EXPECT_EQ(loaded.clock.clockOffsetDays, saved.clock.clockOffsetDays);  // double, to the last bit
        // The CGA line ends after the clock offset and holds no map options, so there is nothing
        // to compare for that edition.
        if (edition == Edition::Vga) {
            EXPECT_EQ(loaded.vgaMap.mapOptions.mapNumber, 2);
            EXPECT_EQ(loaded.vgaMap.mapOptions.brightness, 15);
            EXPECT_EQ(loaded.vgaMap.mapOptions.zoneLines, 0);
            EXPECT_EQ(loaded.vgaMap.mapOptions.cities, 1);
            EXPECT_EQ(loaded.vgaMap.mapOptions.mouseReadout, 1);
        }
        ASSERT_EQ(loaded.highlighted.locationCount, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(loaded.highlighted.locations[i].latitude, saved.highlighted.locations[i].latitude) << i;
            EXPECT_EQ(loaded.highlighted.locations[i].longitude, saved.highlighted.locations[i].longitude) << i;
            EXPECT_EQ(loaded.highlighted.locations[i].comment, saved.highlighted.locations[i].comment) << i;
        }
        // The place after the last counted location stays empty, so reading does not fill more
        // places than the count.
        EXPECT_EQ(loaded.highlighted.locations[3].comment, "");
    }
}

TEST(Settings, VgaWritesTheCommentAsItsFullFieldCgaAsTyped) {
    for (Edition edition : {Edition::Vga, Edition::Cga}) {
        SettingsDir d;
        ProgramState state(edition);
        state.highlighted.locationCount = 1;
        state.highlighted.locations[1] = {48.8667f, -2.3333f, edition == Edition::Vga ? "Paris          " : "Paris"};
        WriteSettingsFiles(d.files, state);
        const std::string locations = d.dir.ReadWorkFile(LocationsFileName(state.edition));
        // The closing quote is part of the expected text. Without it, "Paris" would also be found
        // in the padded field, and the CGA check could not tell the two forms apart.
        EXPECT_THAT(locations, HasSubstr(edition == Edition::Vga ? "\"Paris          \"" : "\"Paris\""));
    }
}

TEST(Settings, NoLocationsWriteTheSingleLineZero) {
    SettingsDir d;
    WriteSettingsFiles(d.files, ProgramState(Edition::Cga));
    std::string locations = d.dir.ReadWorkFile("HLITEC30.DAT");
    // Line ends are taken off first, so the test does not depend on how they are written. What is
    // left must be the count alone, with no record after it.
    while (!locations.empty() && (locations.back() == '\n' || locations.back() == '\r'))
        locations.pop_back();
    EXPECT_EQ(locations, "0");
}

TEST(Settings, ACommentHoldingADoubleQuoteLeavesBothFilesAsTheyWere) {
    SettingsDir d;
    // The zone in the file is 1 and the state's is 9, so a settings file that had been replaced
    // would show it.
    d.dir.WriteWorkFile("GVC30.DAT", "1,2,3,4,5,6,7,0,0\n");
    d.dir.WriteWorkFile("HLITEC30.DAT", "0\n");
    ProgramState state(Edition::Cga);
    state.observer.zone = 9;
    state.highlighted.locationCount = 1;
    // Comments are written between double quotes, so one inside the text would end the field early
    // when the file is read again.
    state.highlighted.locations[1] = {1, 2, "say \"hi\""};
    EXPECT_THROW(WriteSettingsFiles(d.files, state), ProgramError);
    // The settings have nothing wrong with them, yet they must not be written either. The comments
    // therefore have to be checked before the first of the two files is replaced.
    EXPECT_EQ(d.dir.ReadWorkFile("GVC30.DAT"), "1,2,3,4,5,6,7,0,0\n");
    EXPECT_EQ(d.dir.ReadWorkFile("HLITEC30.DAT"), "0\n");
}

TEST(Settings, TrailingLineEndsAndBlanksDoNotStartARecord) {
    SettingsDir d;
    // After the first record come its CR LF, an empty line and a line of blanks. The reader has to
    // skip these before it decides that another record follows, or it would begin a second one and
    // report a missing item.
    d.dir.WriteWorkFile("GVC30.DAT", "1,2,3,4,5,6,7,0,0\r\n\n   \n");
    d.dir.WriteWorkFile("HLITEC30.DAT", "0\n\n");
    ProgramState state(Edition::Cga);
    ReadSettingsFiles(d.files, state);
    EXPECT_EQ(state.observer.zone, 1);
    EXPECT_EQ(state.observer.longitude.minutes, 7);
}

TEST(Settings, SeveralLinesLeaveTheLast) {
    SettingsDir d;
    // Each line is a complete record and overwrites the one before it, so zone 1 gives way to 8
    // and offset 0 to 0.5.
    d.dir.WriteWorkFile("GVC30.DAT", "1,2,3,4,5,6,7,0,0\n8,9,10,11,12,13,14,1,0.5\n");
    d.dir.WriteWorkFile("HLITEC30.DAT", "0\n");
    ProgramState state(Edition::Cga);
    ReadSettingsFiles(d.files, state);
    EXPECT_EQ(state.observer.zone, 8);
    EXPECT_EQ(state.clock.clockOffsetDays, 0.5);
}

// An empty or blank settings file (what a crash elsewhere leaves) holds no
// settings: read as zeros it would be saved back as brightness 1 with the
// zone lines and cities off, so it is refused as a file cut short is.
TEST(Settings, AnEmptyOrBlankSettingsFileIsRefusedAtItsFirstLine) {
    for (const Edition edition : {Edition::Vga, Edition::Cga}) {
        // The last content is Ctrl-Z, the DOS end-of-file mark: a file that begins with it counts
        // as empty.
        for (const char* content : {"", "\n", "  \r\n\n \t\n", "\x1a"}) {
            SettingsDir d;
            d.dir.WriteWorkFile(SettingsFileName(edition), content);
            // The locations file is a good one, so the message can only come from the settings.
            d.dir.WriteWorkFile(LocationsFileName(edition), "0\n");
            EXPECT_EQ(ReadError(d.files, edition), SettingsFileName(edition) + ": line 1: item missing at end of file")
                << testing::PrintToString(content);
        }
    }
}

TEST(Settings, VgaCommentsAreFittedToFifteenCharacters) {
    SettingsDir d;
    d.dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    // The first comment has 21 characters and is cut after the 15th, the "c" of "comment". The
    // second is empty and becomes 15 blanks.
    d.dir.WriteWorkFile("HLITEV30.DAT", "2\n1,2,\"A much longer comment\"\n3,4,\"\"\n");
    ProgramState state(Edition::Vga);
    ReadSettingsFiles(d.files, state);
    EXPECT_EQ(state.highlighted.locations[1].comment, "A much longer c");
    EXPECT_EQ(state.highlighted.locations[2].comment, std::string(15, ' '));
}

// The CGA edition keeps a comment as typed, at most 15 characters; a longer
// one no form can give is refused (the VGA edition fits it to its field).
TEST(Settings, ACgaCommentLongerThanTheFormTakesIsRefused) {
    SettingsDir d;
    d.dir.WriteWorkFile("GVC30.DAT", "5,41.5,81.7,41,30,81,42,0,0\n");
    d.dir.WriteWorkFile("HLITEC30.DAT", "2\n1,2,\"ABCDEFGHIJKLMNO\"\n3,4,\"ABCDEFGHIJKLMNOP\"\n");
    EXPECT_EQ(ReadError(d.files, Edition::Cga),
              "HLITEC30.DAT: line 3: comment \"ABCDEFGHIJKLMNOP\" is longer than 15 characters");
}

TEST(Settings, DamagedFilesEndWithAMessageNamingTheFile) {
    // The file that a case does not damage is a good one, so the message has to name the damaged
    // one.
    const std::string good = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";
    struct Case {
        const char* what;
        std::string settings, locations;  // "\x7f" = leave the file out
        const char* fileNamed;
    };
    // A mark compared with the whole text. The binary case also contains this byte, but among
    // others, so that file is still written.
    const std::string missing = "\x7f";
    // The binary text is built with its length of 10, since its zero byte would otherwise end it
    // after two characters. The range cases show where each check stops: a decimal latitude of 80
    // passes the test that refuses 91, and is then refused by the tighter limit on VGA degrees. A
    // location may lie up to 180 degrees 59 minutes east, about -180.98, so -181 is just outside.
    const Case cases[] = {
        {"settings missing", missing, "0\n", "GVV30.DAT"},
        {"locations missing", good, missing, "HLITEV30.DAT"},
        {"record cut short", "5,41.5,81.7,41,30,81,42\n", "0\n", "GVV30.DAT"},
        {"text for a number", "5,north,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT"},
        {"binary junk", std::string("\x01\xff\x00\x7f\x80,\x1b[2J", 10), "0\n", "GVV30.DAT"},
        {"zone out of range", "30,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: zone 30"},
        {"latitude past the pole", "5,91,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: latitude 91"},
        {"minutes negative", "5,41.5,81.7,41,-30,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: latitude minutes"},
        {"daylight-saving flag of hours", "5,41.5,81.7,41,30,81,42,7777777770,0,8,1,0,1,1\n", "0\n",
         "GVV30.DAT: daylight-saving flag"},
        {"offset of ages", "5,41.5,81.7,41,30,81,42,0,1e300,8,1,0,1,1\n", "0\n", "GVV30.DAT: clock offset"},
        {"location off the globe", good, "1\n1e30,2,\"A\"\n", "HLITEV30.DAT: location latitude"},
        // Just past what the forms accept.
        {"zone of 24 hours", "24,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: zone 24"},
        {"sixty minutes", "5,41.5,81.7,41,60,81,42,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: latitude minutes 60"},
        {"80 degrees north on the VGA map", "5,80,81.7,80,0,81,42,0,0,8,1,0,1,1\n", "0\n",
         "GVV30.DAT: latitude degrees 80"},
        {"181 degrees west", "5,41.5,181,41,30,181,0,0,0,8,1,0,1,1\n", "0\n", "GVV30.DAT: longitude 181"},
        {"half daylight saving", "5,41.5,81.7,41,30,81,42,0.5,0,8,1,0,1,1\n", "0\n",
         "GVV30.DAT: daylight-saving flag 0.5"},
        {"location past 180 deg 59 min east", good, "1\n1,-181,\"A\"\n", "HLITEV30.DAT: location longitude -181"},
        {"count over ten", good, "11\n", "HLITEV30.DAT"},
        {"negative count", good, "-1\n", "HLITEV30.DAT"},
        {"fractional count", good, "1.5\n1,2,\"A\"\n3,4,\"B\"\n", "HLITEV30.DAT"},
        {"fewer lines than count", good, "2\n1,2,\"A\"\n", "HLITEV30.DAT"},
        {"text for the count", good, "many\n", "HLITEV30.DAT"},
    };
    for (const Case& c : cases) {
        SettingsDir d;
        // A file left out is not found in the data directory either, because SettingsDir puts none
        // there.
        if (c.settings != missing)
            d.dir.WriteWorkFile("GVV30.DAT", c.settings);
        if (c.locations != missing)
            d.dir.WriteWorkFile("HLITEV30.DAT", c.locations);
        // A part of the message is enough: some cases give the file name alone, others also the
        // item and value that were refused.
        EXPECT_THAT(ReadError(d.files, Edition::Vga), HasSubstr(c.fileNamed)) << c.what;
    }
}

// A file that ends too soon is reported at the last line it has.
TEST(Settings, AFileEndingTooSoonNamesItsLastLine) {
    struct Case {
        const char* settings;
        const char* locations;
        const char* message;
    };
    const Case cases[] = {
        {"5,41.5,81.7,41,30,81,42\n", "0\n", "GVV30.DAT: line 1: item missing at end of file"},
        {"5,41.5,81.7,41,30,81,42", "0\n", "GVV30.DAT: line 1: item missing at end of file"},
        {"5,41.5,81.7,41,30,81,42\r\n\r\n\n", "0\n", "GVV30.DAT: line 1: item missing at end of file"},
        {"5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n5,41.5\n", "0\n", "GVV30.DAT: line 2: item missing at end of file"},
        {"5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "2\n1,2,\"A\"\n", "HLITEV30.DAT: line 2: item missing at end of file"},
        {"5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "", "HLITEV30.DAT: line 1: item missing at end of file"},
    };
    for (const Case& c : cases) {
        SettingsDir d;
        d.dir.WriteWorkFile("GVV30.DAT", c.settings);
        d.dir.WriteWorkFile("HLITEV30.DAT", c.locations);
        EXPECT_EQ(ReadError(d.files, Edition::Vga), c.message) << c.settings << " / " << c.locations;
    }
}

// A location after the counted ones would be lost at the next save.
TEST(Settings, ALocationBeyondTheCountIsRefusedAtItsLine) {
    std::string tenOfThem;
    for (int i = 0; i < 10; ++i) tenOfThem += "1,2,\"P" + std::to_string(i) + "\"\n";
    struct Case {
        std::string locations;
        const char* message;
    };
    const Case cases[] = {
        {"10\n" + tenOfThem + "3,4,\"ELEVENTH\"\n", "HLITEC30.DAT: line 12: more locations than its count (10)"},
        {"0\n1,2,\"A\"\n", "HLITEC30.DAT: line 2: more locations than its count (0)"},
        {"1\n1,2,\"A\"\n\n3\n", "HLITEC30.DAT: line 4: more locations than its count (1)"},
    };
    for (const Case& c : cases) {
        SettingsDir d;
        // A record of zeros is within the limits of the CGA edition, so reading gets as far as the
        // locations file.
        d.dir.WriteWorkFile("GVC30.DAT", "0,0,0,0,0,0,0,0,0\n");
        d.dir.WriteWorkFile("HLITEC30.DAT", c.locations);
        EXPECT_EQ(ReadError(d.files, Edition::Cga), c.message) << c.locations;
    }
}

TEST(Settings, ALocationCountOverTenSaysWhatIsWrong) {
    SettingsDir d;
    d.dir.WriteWorkFile("GVC30.DAT", "0,0,0,0,0,0,0,0,0\n");
    // No locations follow the count, yet the message is about its range and not about a missing
    // item: the count is checked before any location is read.
    d.dir.WriteWorkFile("HLITEC30.DAT", "11\n");
    EXPECT_THAT(ReadError(d.files, Edition::Cga), HasSubstr("from 0 to 10, found 11"));
}

}  // namespace
