/*
 * Runs real system programs through RunProcess and checks the exit status, the separate output and
 * error texts, the working directory and the timeout.
 */
#include "support/run_program.h"

#include <gtest/gtest.h>

TEST(RunProcess, CapturesStatusOutputAndErrorsInTheGivenDirectory) {
    TempDir dir;
    RunResult run = RunProcess("/bin/sh", {"-c", "pwd; echo oops >&2; exit 3"}, dir.WorkDir());
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.output, dir.WorkDir().string() + "\n");
    EXPECT_EQ(run.errors, "oops\n");
}

TEST(RunProcess, KillsARunThatOutlastsItsTimeout) {
    TempDir dir;
    RunResult run = RunProcess("/bin/sleep", {"30"}, dir.Root(), std::chrono::seconds(1));
    // 128 plus the signal number, here 9 for SIGKILL, is the shell's convention.
    EXPECT_EQ(run.exitStatus, 128 + 9);
}
