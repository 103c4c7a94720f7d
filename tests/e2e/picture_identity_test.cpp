// Every picture and text dump of a fixed set of scripted runs stays the same:
// both editions at several instants, every option key of the GVV30 map, the
// zone finders and the zone maps. The reviewed shots and dumps are kept in
// picture_identity/CASE/ beside this file, as the program wrote them
// (indexed-colour PNG files, text dumps), and compared pixel by pixel and
// row by row. A failure names the rows that changed and writes the new file
// and, for a shot, a difference picture (the recorded shot faded, changed
// pixels in red) into picture-identity-new/CASE/ of the test's current
// directory, with their paths.
//
// To record a meant change (new map data, say):
//   GV_RECORD_PICTURES=CASE[,CASE...] ctest -R PictureIdentity   (or =all)
// which replaces those cases' folders; look at the changed pictures (git
// status, an image viewer) and commit them with the change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/picture_difference.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {
struct IdentityCase {
    const char* name;
    const char* program;
    const char* settings;  // the settings file, or empty for the shipped one
    const char* clock;
    const char* script;  // its `shot` and `text` lines are compared
};

const char* const kVgaRuns = GV_GVV30_PATH;
const char* const kCgaRuns = GV_GVC30_PATH;

// Settings: zone, latitude, longitude, degrees and minutes, dst, brightness,
// zone lines, read-out, map, cities.
const IdentityCase kCases[] = {
    {"vga-summer-evening", kVgaRuns, "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "2024-06-20T16:51:00",
     "shot map.png\ntext map.txt\nwait 150\nshot redraw.png\n"},
    {"vga-hour-turn", kVgaRuns, "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "2024-06-20T16:59:50",
     "wait 12\nshot next-hour.png\ntext next-hour.txt\n"},
    {"vga-winter-tokyo-keys", kVgaRuns, "15,35.68,-139.77,35,41,-139,46,0,0,5,0,0,2,0\n", "2024-12-21T04:20:00",
     "shot map.png\nkey UP\nshot up.png\nkey DOWN\nkey DOWN\nshot down.png\nkey 1\nshot elevation.png\n"
     "key 2\nshot natural.png\nkey T\nshot zones.png\nkey C\nshot cities.png\nkey M\nshot options.png\n"
     "text options.txt\nkey M\nshot options-gone.png\nkey E\nshot chart.png\ntext chart.txt\nkey SPACE\n"
     "shot after-chart.png\n"},
    {"vga-equinox-readout", kVgaRuns, "0,51.48,0,51,29,0,0,0,0,15,1,1,1,1\n", "2024-03-20T10:06:00",
     "mouse 320 240\nwait 0.2\nshot centre.png\ntext centre.txt\nmouse 100 60\nwait 0.2\ntext north-west.txt\n"
     "key L\nmouse 500 400\nwait 0.2\nshot readout-off.png\nkey L\nmouse 600 300\nwait 0.2\ntext readout-on.txt\n"},
    {"vga-polar-midnight", kVgaRuns, "23,78.2,-15.6,78,12,-15,36,1,1,1,0,0,1,0\n", "2999-12-31T23:59:58",
     "shot dark.png\nwait 5\nshot new-year.png\ntext new-year.txt\n"},
    {"vga-zone-finder", kVgaRuns, "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n", "2024-06-15T12:00:00",
     "key ESC\nkey C\nkey L\nkey N\nline 35,42\nline -139,46\nkey C\nshot first-zone.png\ntext first-zone.txt\n"
     "wait 1.5\nshot later-zone.png\nwait 5\ntext menu.txt\nkey P\nshot tokyo.png\n"},
    {"vga-zone-map", kVgaRuns, "5,41.5,81.7,41,30,81,42,0,0,3,0,0,2,0\n", "2024-06-15T12:00:00",
     "key ESC\nshot menu.png\nkey C\nkey Z\nline MAP\nshot zones.png\nkey SPACE\nline 5\nkey ESC\nkey A\n"
     "text almanac.txt\n"},
    {"cga-summer", kCgaRuns, "", "2024-06-20T16:51:00",
     "shot map.png\ntext map.txt\nwait 300\nshot turned.png\n"},
    {"cga-hour-turn", kCgaRuns, "", "2024-12-21T04:59:50", "wait 12\nshot next-hour.png\ntext next-hour.txt\n"},
    {"cga-equinox-south", kCgaRuns, "14,-37.8,-144.97,-37,48,-144,58,0,0\n", "2024-03-20T03:06:00",
     "shot map.png\ntext map.txt\n"},
    {"cga-zone-finder", kCgaRuns, "", "2024-06-15T12:00:00",
     "key ESC\nkey C\nkey L\nkey N\nline 35,42\nline -139,42\nkey C\nshot first-zone.png\ntext first-zone.txt\n"
     "wait 1.5\nshot later-zone.png\nwait 5\nkey P\nshot tokyo.png\n"},
    {"cga-zone-map", kCgaRuns, "", "2024-06-15T12:00:00",
     "key ESC\nkey C\nkey Z\nline MAP\nshot zones.png\nkey X\ntext form.txt\n"},
};

const fs::path kReferenceDir = fs::path(GV_SOURCE_DIR) / "tests/e2e/picture_identity";

// The files a script writes, in its order.
std::vector<std::string> Outputs(const std::string& script) {
    std::vector<std::string> files;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shot ", 0) == 0 || line.rfind("text ", 0) == 0) files.push_back(line.substr(5));
    return files;
}

bool Recording(const std::string& name) {
    const char* list = std::getenv("GV_RECORD_PICTURES");
    if (!list) return false;
    const std::string names = std::string(",") + list + ",";
    return names == ",all," || names.find("," + name + ",") != std::string::npos;
}

// What differs between a recorded and a new text dump, row by row (from 1).
std::string TextDifference(const fs::path& recordedFile, const fs::path& newFile) {
    const std::vector<std::string> recorded = ReadTextDump(recordedFile), now = ReadTextDump(newFile);
    if (recorded.size() != now.size())
        return std::to_string(now.size()) + " rows, recorded " + std::to_string(recorded.size());
    std::string what;
    for (size_t i = 0; i < now.size(); ++i)
        if (recorded[i] != now[i])
            what += "\n  row " + std::to_string(i + 1) + " now \"" + now[i] + "\", recorded \"" + recorded[i] + "\"";
    return what;
}

// Compares one output of a run with its recorded file; on a difference keeps
// the new file (and a difference picture) in keptDir and says where.
void ExpectAsRecorded(const std::string& key, const fs::path& made, const fs::path& recordedFile,
                      const fs::path& keptDir) {
    if (!fs::exists(recordedFile)) {
        ADD_FAILURE() << key << ": nothing recorded in " << recordedFile.string();
        return;
    }
    const bool shot = made.extension() == ".png";
    std::string difference;
    IndexedImage recorded, now;
    if (shot) {
        recorded = ReadIndexedPng(recordedFile);
        now = ReadIndexedPng(made);
        difference = PictureDifference(recorded, now);
    } else {
        difference = TextDifference(recordedFile, made);
    }
    if (difference.empty()) return;
    fs::create_directories(keptDir);
    const fs::path kept = keptDir / made.filename();
    fs::copy_file(made, kept, fs::copy_options::overwrite_existing);
    std::string where = "\n  new: " + kept.string();
    if (shot && recorded.width == now.width && recorded.height == now.height) {
        const fs::path picture = keptDir / (made.stem().string() + "-difference.png");
        const Result<void> written = WriteDifferencePicture(picture, recorded, now);
        where += "\n  difference: " + (written.HasValue() ? picture.string() : written.Reason());
    }
    ADD_FAILURE() << key << " changed: " << difference << where;
}

// Replaces a case's recorded folder by the files its run wrote.
void Record(const IdentityCase& c, const fs::path& runDir) {
    const fs::path folder = kReferenceDir / c.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& file : Outputs(c.script)) fs::copy_file(runDir / file, folder / file);
    std::printf("recorded %s\n", folder.c_str());
}
}  // namespace

TEST(PictureIdentity, ScriptedRunsShowTheRecordedPicturesAndTexts) {
    const fs::path kept = fs::current_path() / "picture-identity-new";
    for (const IdentityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScriptedRun run;
        run.program = c.program;
        run.clock = c.clock;
        run.script = c.script;
        if (*c.settings) {
            const bool vga = run.program == kVgaRuns;
            dir.WriteWorkFile(vga ? "GVV30.DAT" : "GVC30.DAT", c.settings);
            dir.WriteWorkFile(vga ? "HLITEV30.DAT" : "HLITEC30.DAT", "1\n35.68,-139.77,\"Tokyo          \"\n");
        }
        const RunResult result = RunScript(dir, run);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        if (Recording(c.name)) {
            Record(c, dir.Root());
            continue;
        }
        for (const std::string& file : Outputs(c.script))
            ExpectAsRecorded(std::string(c.name) + "/" + file, dir.Root() / file, kReferenceDir / c.name / file,
                             kept / c.name);
    }
}

// A recorded file that no run writes any more would be compared with nothing.
TEST(PictureIdentity, EveryRecordedFileIsWrittenByARun) {
    std::set<fs::path> written;
    for (const IdentityCase& c : kCases)
        for (const std::string& file : Outputs(c.script)) written.insert(kReferenceDir / c.name / file);
    for (const auto& entry : fs::recursive_directory_iterator(kReferenceDir))
        EXPECT_TRUE(!entry.is_regular_file() || written.contains(entry.path()))
            << entry.path().string() << " is written by no run";
}

// The words of a failure, on 4 x 3 pictures of two colours.
TEST(PictureIdentity, ADifferenceNamesThePaletteAndTheRunsOfChangedRows) {
    const IndexedImage blank{4, 3, std::vector<uint8_t>(12, 0), {{0, 0, 0}, {255, 255, 255}}};
    struct Case {
        const char* what;
        std::vector<int> changedPixels;  // indices set to 1
        bool paletteChanged;
        const char* told;
    };
    const Case cases[] = {
        {"same", {}, false, ""},
        {"one pixel", {6}, false, "1 pixel in row 1 (column 2)"},
        {"two rows apart", {0, 11}, false, "2 pixels in row 0 (column 0), row 2 (column 3)"},
        {"adjacent rows", {1, 4, 7}, false, "3 pixels in rows 0-1 (columns 0-3)"},
        {"palette only", {}, true, "palette entries 1"},
        {"palette and pixel", {3}, true, "palette entries 1; 1 pixel in row 0 (column 3)"},
    };
    for (const Case& c : cases) {
        IndexedImage now = blank;
        for (const int i : c.changedPixels) now.indices[i] = 1;
        if (c.paletteChanged) now.palette[1] = {255, 0, 0};
        EXPECT_EQ(PictureDifference(blank, now), c.told) << c.what;
    }
    IndexedImage taller = blank;
    taller.height = 4;
    taller.indices.resize(16);
    EXPECT_EQ(PictureDifference(blank, taller), "size 4x4, recorded 4x3");
}
