// The screens whose text depends on nothing but the known settings and
// clock of the run, each held row by row against its reviewed text dump in
// screens/ beside this file: the test states what the user sees. A failure
// lists the rows that differ, the reviewed row above the shown one.
//
// To write the dumps again after a deliberate change of a screen:
//   GV_RECORD_SCREENS=1 ctest -R StaticScreens
// then read the changed dumps (git diff) before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/form_script.h"

namespace fs = std::filesystem;

namespace {

struct StaticScreen {
    const char* name;  // the dump is screens/NAME.txt
    Program program;
    const char* keys;  // from the map, to the screen
};

const StaticScreen kScreens[] = {
    {"vga-main-menu", Program::Gvv30, "key ESC\n"},
    {"cga-main-menu", Program::Gvc30, "key ESC\n"},
    {"vga-change-menu", Program::Gvv30, "key ESC\nkey C\n"},
    {"vga-time-form", Program::Gvv30, "key ESC\nkey C\nkey T\n"},
    {"vga-time-form-refused", Program::Gvv30, "key ESC\nkey C\nkey T\nline 24,0\n"},
    {"vga-date-form", Program::Gvv30, "key ESC\nkey C\nkey D\n"},
    {"vga-date-form-refused", Program::Gvv30, "key ESC\nkey C\nkey D\nline 13,1,2000\n"},
    {"cga-date-form", Program::Gvc30, "key ESC\nkey C\nkey D\n"},
    {"vga-position-explained", Program::Gvv30, "key ESC\nkey C\nkey L\n"},
    {"vga-latitude-form", Program::Gvv30, "key ESC\nkey C\nkey L\nkey N\n"},
    {"vga-latitude-refused", Program::Gvv30, "key ESC\nkey C\nkey L\nkey N\nline 80,0\n"},
    {"vga-longitude-form", Program::Gvv30, "key ESC\nkey C\nkey L\nkey N\nline 41,30\n"},
    {"vga-longitude-refused", Program::Gvv30, "key ESC\nkey C\nkey L\nkey N\nline 41,30\nline 181,0\n"},
    {"vga-position-confirm", Program::Gvv30, "key ESC\nkey C\nkey L\nkey N\nline 41,30\nline 81,42\n"},
    {"vga-gazetteer-first-page", Program::Gvv30, "key ESC\nkey C\nkey L\nkey Y\n"},
    {"vga-gazetteer-second-page", Program::Gvv30, "key ESC\nkey C\nkey L\nkey Y\nkey PGDN\n"},
    {"vga-gazetteer-last-page", Program::Gvv30, "key ESC\nkey C\nkey L\nkey Y\nkey END\n"},
    {"vga-zone-form", Program::Gvv30, "key ESC\nkey C\nkey Z\n"},
    {"vga-dst-form", Program::Gvv30, "key ESC\nkey C\nkey S\n"},
    {"vga-locations-menu-empty", Program::Gvv30, "key ESC\nkey C\nkey I\n"},
    {"vga-location-comment", Program::Gvv30, "key ESC\nkey C\nkey I\nkey A\nkey N\nline -26,8\nline -116,4\nkey C\n"},
    {"vga-location-comment-refused", Program::Gvv30,
     "key ESC\nkey C\nkey I\nkey A\nkey N\nline -26,8\nline -116,4\nkey C\nline 1234567890123456\n"},
    {"vga-exit-screen", Program::Gvv30, "key ESC\nkey Q\n"},
};

fs::path ReviewedDump(const StaticScreen& screen) {
    return fs::path(GV_SOURCE_DIR) / "tests/e2e/screens" / (std::string(screen.name) + ".txt");
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rows that differ, each as the reviewed row above the shown one.
std::string RowDifferences(const std::vector<std::string>& reviewed, const std::vector<std::string>& shown) {
    std::ostringstream out;
    for (size_t i = 0; i < std::max(reviewed.size(), shown.size()); ++i) {
        const std::string want = i < reviewed.size() ? reviewed[i] : "(no row)";
        const std::string got = i < shown.size() ? shown[i] : "(no row)";
        if (want != got) out << "row " << i + 1 << "\n  reviewed |" << want << "|\n  shown    |" << got << "|\n";
    }
    return out.str();
}

}  // namespace

TEST(StaticScreens, ShowTheirReviewedText) {
    const bool record = std::getenv("GV_RECORD_SCREENS") != nullptr;
    for (const StaticScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        TempDir dir;
        dir.WriteWorkFile(screen.program == Program::Gvv30 ? "GVV30.DAT" : "GVC30.DAT", DefaultSettings(screen.program));
        dir.WriteWorkFile(screen.program == Program::Gvv30 ? "HLITEV30.DAT" : "HLITEC30.DAT", "0\n");
        ScriptedRun run;
        run.program = screen.program == Program::Gvv30 ? GV_GVV30_PATH : GV_GVC30_PATH;
        run.script = std::string(screen.keys) + "text screen.txt\n";
        const RunResult result = RunScript(dir, run);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        const std::vector<std::string> shown = ReadTextDump(dir.Root() / "screen.txt");
        if (record) fs::copy_file(dir.Root() / "screen.txt", ReviewedDump(screen), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(fs::exists(ReviewedDump(screen))) << "no reviewed dump " << ReviewedDump(screen);
        const std::string differences = RowDifferences(Lines(ReviewedDump(screen)), shown);
        EXPECT_TRUE(differences.empty()) << differences;
    }
}
