// The panel clock of both maps keeps running after keys that change nothing
// or only the palette (found by the soak: the VGA clock stood still after
// such a key, because a test of the second's parity missed the two seconds
// that go by between its looks).
#include <gtest/gtest.h>

#include "support/run_program.h"

TEST(MapClockKeys, ThePanelClockRunsOnAfterKeysThatChangeNothing) {
    for (const char* keys : {"key X\n", "key UP\n", "key 1\n", "key ESC\nkey P\n", "key X\nwait 3\nkey DOWN\n"}) {
        SCOPED_TRACE(keys);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
        ScriptedRun scripted;
        scripted.clock = "2024-06-15T10:00:02";
        const std::string end = std::string(keys).find("wait 3") != std::string::npos ? "10:00:16" : "10:00:13";
        scripted.script = std::string("wait 1\n") + keys + "wait 10\ntext map.txt\n";
        const RunResult run = RunScript(dir, scripted);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        // Row 21 of the panel: the local time.
        EXPECT_EQ(ReadTextDump(dir.Root() / "map.txt").at(20).substr(0, 8), end);
    }
}
