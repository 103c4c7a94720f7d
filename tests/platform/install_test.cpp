// An installed copy (cmake --install, as `make install` does) finds its
// shipped data in PREFIX/share/globevigil without --dir or any setting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_program.h"

TEST(Install, TheInstalledProgramReadsTheDataInstalledBesideIt) {
    TempDir dir;
    const std::filesystem::path prefix = dir.Root() / "prefix", buildDir = std::filesystem::path(GV_GVV30_PATH).parent_path();
    RunResult install = RunProcess("/usr/bin/env", {"cmake", "--install", buildDir.string(), "--prefix", prefix.string()},
                                   dir.Root());
    ASSERT_EQ(install.exitStatus, 0) << install.output << install.errors;
    ASSERT_TRUE(std::filesystem::exists(prefix / "bin" / "GVV30"));
    // The installed settings differ from the build tree's, so the screen tells which copy was read.
    std::ofstream(prefix / "share" / "globevigil" / "GVV30.DAT") << "5,12.5,81.7,12,30,81,42,0,0,8,1,0,1,1\n";

    ScriptedRun run;
    run.program = prefix / "bin" / "GVV30";
    run.script = "key ESC\nexpect 12 deg  30 min\n";  // from the map to the main menu
    RunResult result = RunScript(dir, run);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
}
