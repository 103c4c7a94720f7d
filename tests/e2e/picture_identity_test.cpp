// Every picture and text dump of a fixed set of scripted runs stays the same
// byte for byte: both editions at several instants, every option key of the
// GVV30 map, the zone finders and the zone maps. The references are
// fingerprints kept in picture_identity.ref beside this file: for a shot its
// size, its palette and each band of 16 rows; for a text dump each row. A
// failure names the bands or rows that changed and keeps the new files.
//
// To record the references again after a deliberate change of a picture:
//   GV_RECORD_PICTURES=NAME[,NAME...] (or all) ctest -R PictureIdentity
// then look at the kept files and commit the .ref file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

const fs::path kReferenceFile = fs::path(GV_SOURCE_DIR) / "tests/e2e/picture_identity.ref";
constexpr int kBandRows = 16;

std::string Hex32(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// FNV-1a over bytes: enough to tell any changed band from the recorded one.
uint32_t Fnv1a(const uint8_t* bytes, size_t count) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// "WxH palette band0 band1 ..." of a shot, "rows row0 row1 ..." of a text dump.
std::vector<std::string> ShotFingerprint(const fs::path& file) {
    const IndexedImage image = ReadIndexedPng(file);
    std::vector<uint8_t> palette;
    for (const auto& c : image.palette) palette.insert(palette.end(), c.begin(), c.end());
    std::vector<std::string> words{std::to_string(image.width) + "x" + std::to_string(image.height),
                                   Hex32(Fnv1a(palette.data(), palette.size()))};
    for (int y = 0; y < image.height; y += kBandRows) {
        const int rows = std::min(kBandRows, image.height - y);
        words.push_back(Hex32(Fnv1a(&image.indices[static_cast<size_t>(y) * image.width],
                                    static_cast<size_t>(rows) * image.width)));
    }
    return words;
}

std::vector<std::string> TextFingerprint(const fs::path& file) {
    const std::vector<std::string> rows = ReadTextDump(file);
    std::vector<std::string> words{std::to_string(rows.size()) + "rows"};
    for (const auto& row : rows)
        words.push_back(Hex32(Fnv1a(reinterpret_cast<const uint8_t*>(row.data()), row.size())));
    return words;
}

// The files a script writes, in its order.
std::vector<std::string> Outputs(const std::string& script) {
    std::vector<std::string> files;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shot ", 0) == 0 || line.rfind("text ", 0) == 0) files.push_back(line.substr(5));
    return files;
}

using Fingerprints = std::map<std::string, std::vector<std::string>>;  // "case/file" -> words

Fingerprints ReadReferences() {
    Fingerprints refs;
    std::ifstream in(kReferenceFile);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, word;
        words >> key;
        while (words >> word) refs[key].push_back(word);
    }
    return refs;
}

void WriteReferences(const Fingerprints& refs) {
    std::ofstream out(kReferenceFile);
    out << "# Fingerprints of the runs of picture_identity_test.cpp (FNV-1a, 32 bits):\n"
           "# shot: size, palette, each band of "
        << kBandRows << " rows; text: row count, each row.\n";
    for (const auto& [key, words] : refs) {
        out << key;
        for (const auto& w : words) out << ' ' << w;
        out << '\n';
    }
}

bool Recording(const std::string& name) {
    const char* list = std::getenv("GV_RECORD_PICTURES");
    if (!list) return false;
    const std::string names = std::string(",") + list + ",";
    return names == ",all," || names.find("," + name + ",") != std::string::npos;
}

// What differs between a recorded and a new fingerprint, in words a reader can act on.
std::string Difference(const std::string& file, const std::vector<std::string>& want,
                       const std::vector<std::string>& got, const fs::path& newFile) {
    if (want.empty()) return "no reference recorded";
    if (want[0] != got[0]) return "size " + got[0] + ", recorded " + want[0];
    const bool shot = file.ends_with(".png");
    std::string what;
    size_t first = 1;
    if (shot) {
        if (want[1] != got[1]) what += "palette; ";
        first = 2;
    }
    for (size_t i = first; i < got.size() && i < want.size(); ++i) {
        if (want[i] == got[i]) continue;
        const size_t index = i - first;
        if (shot) {
            what += "rows " + std::to_string(index * kBandRows) + "-" + std::to_string(index * kBandRows + kBandRows - 1) + "; ";
        } else {
            what += "row " + std::to_string(index + 1) + " now \"" + ReadTextDump(newFile)[index] + "\"; ";
        }
    }
    return what;
}
}  // namespace

TEST(PictureIdentity, ScriptedRunsShowTheRecordedPicturesAndTexts) {
    Fingerprints refs = ReadReferences();
    bool recorded = false;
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
        const bool record = Recording(c.name);
        for (const std::string& file : Outputs(c.script)) {
            const std::string key = std::string(c.name) + "/" + file;
            const fs::path made = dir.Root() / file;
            const auto got = file.ends_with(".png") ? ShotFingerprint(made) : TextFingerprint(made);
            if (record) {
                refs[key] = got;
                recorded = true;
            }
            if (record || refs[key] != got) {
                fs::create_directories(kept / c.name);
                fs::copy_file(made, kept / c.name / file, fs::copy_options::overwrite_existing);
            }
            if (!record && refs[key] != got)
                ADD_FAILURE() << key << " changed: " << Difference(file, refs[key], got, made)
                              << "(the new file is kept in " << (kept / c.name).string() << ")";
        }
    }
    if (recorded) {
        WriteReferences(refs);
        std::printf("recorded into %s; the files are in %s\n", kReferenceFile.c_str(), kept.c_str());
    }
}
