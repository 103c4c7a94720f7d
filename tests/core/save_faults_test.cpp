// Saving that fails (a read-only directory, a full disk, a failing rename,
// made so by the preloaded support/fault_shim.c, since the tests run as root)
// and saving cut short by SIGKILL: the settings and locations files stay
// whole, either as they were or as the new version, and a failure ends the
// program with a message naming the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/program_state.h"
#include "core/settings.h"
#include "platform/dos/files.h"
#include "support/run_program.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

const char* const CgaSettings = "5,41.5,81.7,41,30,81,42,0,0\n";
const char* const VgaSettings = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";
const char* const Locations = "1\n51.4833,0,\"Greenwich\"\n";
// From the map to the change menu, a new time: the settings file is saved.
const char* const NewTime = "key ESC\nkey C\nkey T\nline 21,45\nkey P\n";
// Cities off on the map, then a location added: one save replaces both files.
const char* const CitiesOffAndALocation =
    "key C\nkey ESC\nkey C\nkey I\nkey A\nkey N\nline 10,0\nline 20,0\nkey C\nline HERE\nkey R\n";

// Files in the directory left by an interrupted or failed write.
int TemporaryFiles(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        count += entry.path().filename().string().rfind(".gv-write-", 0) == 0;
    return count;
}

struct FaultCase {
    const char* program;
    const char* settingsName;
    const char* settings;
    const char* locationsName;
    const char* fault;
    const char* names;    // GV_FAULT_NAMES, or "" for every file
    const char* problem;  // in the message
    const char* failing;  // the file the message names
    const char* script = NewTime;
    const char* replaced = ",0.40625,";  // in the settings file, when it was replaced: 21:45 is 9 h 45 min ahead
};

TEST(SaveFaults, AFailedSaveKeepsBothFilesAndNamesTheProblem) {
    const FaultCase cases[] = {
        {GV_GVC30_PATH, "GVC30.DAT", CgaSettings, "HLITEC30.DAT", "readonly", "", "Read-only file system", "GVC30.DAT"},
        {GV_GVC30_PATH, "GVC30.DAT", CgaSettings, "HLITEC30.DAT", "full", "", "No space left on device", "GVC30.DAT"},
        {GV_GVC30_PATH, "GVC30.DAT", CgaSettings, "HLITEC30.DAT", "rename", "", "Input/output error", "GVC30.DAT"},
        // The VGA map keeps its scratch files in memory: in a read-only
        // directory only the save fails.
        {GV_GVV30_PATH, "GVV30.DAT", VgaSettings, "HLITEV30.DAT", "readonly", "", "Read-only file system", "GVV30.DAT"},
        {GV_GVV30_PATH, "GVV30.DAT", VgaSettings, "HLITEV30.DAT", "rename", "GVV30.DAT", "Input/output error", "GVV30.DAT"},
        // The settings file replaced, then the locations file fails: each file
        // is still whole, the settings the new version.
        {GV_GVV30_PATH, "GVV30.DAT", VgaSettings, "HLITEV30.DAT", "rename", "HLITEV30.DAT", "Input/output error", "HLITEV30.DAT",
         CitiesOffAndALocation, ",8,1,0,1,0\r\n"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fault + " " + c.names);
        TempDir dir;
        dir.WriteWorkFile(c.settingsName, c.settings);
        dir.WriteWorkFile(c.locationsName, Locations);
        std::ofstream(dir.Root() / "script.txt") << c.script;
        const RunResult run = RunProcess(
            "/usr/bin/env",
            {"LD_PRELOAD=" GV_FAULT_SHIM_PATH, std::string("GV_FAULT=") + c.fault,
             "GV_FAULT_DIR=" + dir.WorkDir().string(), std::string("GV_FAULT_NAMES=") + c.names,
             "ASAN_OPTIONS=verify_asan_link_order=0", c.program, "--display=headless",
             "--dir=" + dir.WorkDir().string(), "--clock=2024-06-15T12:00:00",
             "--script=" + (dir.Root() / "script.txt").string()},
            dir.Root());
        EXPECT_EQ(run.exitStatus, 1) << run.errors;
        const std::string failedName = c.failing;
        EXPECT_THAT(run.errors, HasSubstr(failedName + ": "));
        EXPECT_THAT(run.errors, HasSubstr(c.problem));
        EXPECT_EQ(dir.ReadWorkFile(c.locationsName), Locations);
        if (failedName == c.locationsName)
            EXPECT_THAT(dir.ReadWorkFile(c.settingsName), HasSubstr(c.replaced));
        else
            EXPECT_EQ(dir.ReadWorkFile(c.settingsName), c.settings);
        EXPECT_EQ(TemporaryFiles(dir.WorkDir()), 0);
    }
}

// A child saves two versions by turns as fast as it can; it is killed at a
// random moment, 200 times. Each file is then one of its two versions, whole.
TEST(SaveFaults, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    TempDir dir;
    FileSystem files(dir.WorkDir(), dir.Root());
    ProgramState versions[2] = {ProgramState(Edition::Vga), ProgramState(Edition::Vga)};
    versions[1].observer.zone = 14;
    versions[1].observer.latitude.decimal = -37.8f;
    versions[1].clock.clockOffsetDays = 0.123456789;
    versions[1].highlighted.locationCount = 3;
    for (int i = 1; i <= 3; ++i)
        versions[1].highlighted.locations[i] = {float(10 * i), float(-20 * i), "PLACE " + std::to_string(i)};
    std::string settingsText[2], locationsText[2];
    for (int v = 0; v < 2; ++v) {
        WriteSettingsFiles(files, versions[v]);
        settingsText[v] = dir.ReadWorkFile("GVV30.DAT");
        locationsText[v] = dir.ReadWorkFile("HLITEV30.DAT");
    }
    ASSERT_NE(settingsText[0], settingsText[1]);
    ASSERT_NE(locationsText[0], locationsText[1]);

    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int bothVersionsSeen[2][2] = {};
    for (int run = 0; run < 200; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; i = 1 - i) WriteSettingsFiles(files, versions[i]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;
        const std::string settings = dir.ReadWorkFile("GVV30.DAT"), locations = dir.ReadWorkFile("HLITEV30.DAT");
        ASSERT_TRUE(settings == settingsText[0] || settings == settingsText[1]) << "run " << run << ": " << settings;
        ASSERT_TRUE(locations == locationsText[0] || locations == locationsText[1]) << "run " << run << ": " << locations;
        bothVersionsSeen[0][settings == settingsText[1]] = 1;
        bothVersionsSeen[1][locations == locationsText[1]] = 1;
        // And what is there loads.
        ProgramState loaded(Edition::Vga);
        ASSERT_NO_THROW(ReadSettingsFiles(files, loaded));
    }
    // The kills fell at different moments: both versions were found.
    EXPECT_TRUE(bothVersionsSeen[0][0] && bothVersionsSeen[0][1]);
    EXPECT_TRUE(bothVersionsSeen[1][0] && bothVersionsSeen[1][1]);
    // A kill between creating and renaming leaves its temporary file behind
    // (never in the place of a settings file); the next save removes those
    // old enough not to belong to a write in progress whose writer (named in
    // them) no longer runs.
    const int left = TemporaryFiles(dir.WorkDir());
    RecordProperty("temporaryFilesLeft", left);
    std::ofstream(dir.WorkDir() / ".gv-write-stale1") << "cut short";
    const std::string running = (dir.WorkDir() / (".gv-write-" + std::to_string(getpid()) + "-00000000")).string();
    std::ofstream(running) << "a slow write of a process that runs";
    for (const auto& entry : fs::directory_iterator(dir.WorkDir()))
        if (entry.path().filename().string().rfind(".gv-write-", 0) == 0)
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::minutes(2));
    std::string fresh = (dir.WorkDir() / ".gv-write-fresh1").string();
    std::ofstream(fresh) << "a write in progress";
    WriteSettingsFiles(files, versions[0]);
    EXPECT_EQ(TemporaryFiles(dir.WorkDir()), 2);  // only the fresh one and the running writer's
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(running));
}

}  // namespace
