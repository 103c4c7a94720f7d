// Several copies of GVV30 in one working directory: each keeps the map's
// scratch files to itself, so no copy ends, changes or shows another's map,
// copies started together never trip over each other, and the tools need no
// writable directory and leave nothing in it, also when they fail.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

#include "support/run_program.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const std::string SummerClock = "2024-06-15T12:00:00";
const std::string WinterClock = "2024-12-21T03:00:00";

std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

bool SamePicture(const IndexedImage& a, const IndexedImage& b) {
    return a.width == b.width && a.height == b.height && a.indices == b.indices && a.palette == b.palette;
}

// Reads a FIFO that a script's `text` line writes, up to 30 s: opening it
// lets that line (and so the script) go on.
bool ReadFifo(const fs::path& fifo) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool gotData = false, ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) gotData = true;
        // Until the writer came, a read finds no writer and no data: not yet the end.
        ended = n == 0 && gotData;
    }
    ::close(fd);
    return ended;
}

// The open map of the cases below: it stops, as its script says, at a FIFO
// the test holds shut while another copy runs, then turns twice (each turn
// loads the prepared map and the day mask afresh) and takes its picture.
std::string OpenMapScript(const std::string& first, const std::string& second) {
    return "wait 1\ntext " + first + "\ntext " + second + "\nwait 300\nshot open.png\n";
}

TEST(SeveralCopies, AnotherCopyInTheSameDirectoryNeitherEndsNorChangesAnOpenMap) {
    TempDir reference;
    reference.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,0\n");
    ScriptedRun alone;
    alone.clock = SummerClock;
    alone.script = OpenMapScript("first.txt", "second.txt");
    const RunResult referenceRun = RunScript(reference, alone);
    ASSERT_EQ(referenceRun.exitStatus, 0) << referenceRun.errors;
    const IndexedImage expected = ReadIndexedPng(reference.Root() / "open.png");

    struct Case {
        const char* what;
        std::vector<std::string> args;  // after --dir
        std::string script;             // written to other.txt when not empty
    };
    const Case cases[] = {
        {"a render", {"--render=other.png", "--clock=" + WinterClock}, ""},
        {"a print", {"--print=almanac"}, ""},
        {"a map of another season and the other picture",
         {"--display=headless", "--clock=" + WinterClock, "--script=other.txt"},
         "wait 1\nkey 2\nwait 200\n"},
        {"a copy that quits", {"--display=headless", "--script=other.txt"}, "key ESC\nkey Q\nkey ENTER\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,0\n");
        for (const char* fifo : {"first.fifo", "second.fifo"}) ASSERT_EQ(::mkfifo((dir.Root() / fifo).c_str(), 0600), 0);
        std::ofstream(dir.Root() / "script.txt") << OpenMapScript("first.fifo", "second.fifo");
        BackgroundProcess open(GV_GVV30_PATH,
                               {"--display=headless", "--dir=" + dir.WorkDir().string(), "--clock=" + SummerClock,
                                "--script=" + (dir.Root() / "script.txt").string()},
                               dir.Root(), dir.Root() / "open.log");
        ASSERT_TRUE(ReadFifo(dir.Root() / "first.fifo"));  // the map is up; now held at the second FIFO
        if (!c.script.empty()) std::ofstream(dir.Root() / "other.txt") << c.script;
        std::vector<std::string> args{"--dir=" + dir.WorkDir().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult other = RunProcess(GV_GVV30_PATH, args, dir.Root());
        EXPECT_EQ(other.exitStatus, 0) << other.errors;
        ASSERT_TRUE(ReadFifo(dir.Root() / "second.fifo"));
        EXPECT_EQ(open.WaitForExit(std::chrono::seconds(30)), 0);
        std::ifstream log(dir.Root() / "open.log");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "");
        const fs::path shot = dir.Root() / "open.png";
        EXPECT_TRUE(fs::exists(shot) && SamePicture(ReadIndexedPng(shot), expected));
    }
}

// Two renders at once, of different seasons, a hundred times: neither fails,
// and each picture is its own season's.
TEST(SeveralCopies, CopiesStartedTogetherInOneDirectoryNeverFailNorMixTheirPictures) {
    const std::string clocks[2] = {SummerClock, WinterClock};
    IndexedImage expected[2];
    for (int i = 0; i < 2; ++i) {
        TempDir alone;
        const RunResult run = RunProcess(GV_GVV30_PATH, {"--dir=" + alone.WorkDir().string(), "--clock=" + clocks[i], "--render=map.png"},
                                         alone.Root());
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        expected[i] = ReadIndexedPng(alone.Root() / "map.png");
    }
    ASSERT_FALSE(SamePicture(expected[0], expected[1]));
    TempDir dir;
    int failed = 0, mixed = 0;
    for (int pair = 0; pair < 100; ++pair) {
        std::unique_ptr<BackgroundProcess> copies[2];
        for (int i = 0; i < 2; ++i) {
            copies[i] = std::make_unique<BackgroundProcess>(
                GV_GVV30_PATH,
                std::vector<std::string>{"--dir=" + dir.WorkDir().string(), "--clock=" + clocks[i],
                                         "--render=map" + std::to_string(i) + ".png"},
                dir.Root(), dir.Root() / "copies.log");
        }
        for (int i = 0; i < 2; ++i) {
            if (copies[i]->WaitForExit(std::chrono::seconds(30)) != 0) {
                ++failed;
                continue;
            }
            mixed += !SamePicture(ReadIndexedPng(dir.Root() / ("map" + std::to_string(i) + ".png")), expected[i]);
        }
    }
    std::ifstream log(dir.Root() / "copies.log");
    EXPECT_EQ(failed, 0) << std::string(std::istreambuf_iterator<char>(log), {});
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(Entries(dir.WorkDir()), std::set<std::string>{});
}

// The tools in a working directory where nothing can be written (made so by
// the preloaded fault shim, since the tests run as root) or where the disk is
// full: they need no scratch file there, and leave nothing behind.
TEST(SeveralCopies, TheToolsNeedNoWritableDirectoryAndLeaveNothingInIt) {
    struct Case {
        const char* what;
        const char* fault;
        std::string command;  // run by sh in ROOT; WORK stands for the working directory
        int status;
        const char* says;  // in the output (status 0) or the errors
    };
    const Case cases[] = {
        {"print, read-only", "readonly", "$GVV30 --dir=work --print=almanac", 0, "A L M A N A C"},
        {"render elsewhere, read-only", "readonly", "$GVV30 --dir=work --render=map.png", 0, ""},
        {"print to a closed output", "none", "$GVV30 --dir=work --print=almanac >&-", 1, "--print"},
        {"render on a full disk", "full", "$GVV30 --dir=work --render=work/map.png", 1, "work/map.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,0\n");
        const std::set<std::string> before = Entries(dir.WorkDir());
        const RunResult run = RunProcess(
            "/usr/bin/env",
            {"LD_PRELOAD=" GV_FAULT_SHIM_PATH, std::string("GV_FAULT=") + c.fault,
             "GV_FAULT_DIR=" + dir.WorkDir().string(), "ASAN_OPTIONS=verify_asan_link_order=0",
             std::string("GVV30=") + GV_GVV30_PATH, "/bin/sh", "-c", c.command},
            dir.Root());
        EXPECT_EQ(run.exitStatus, c.status) << run.errors;
        EXPECT_THAT(c.status == 0 ? run.output : run.errors, HasSubstr(c.says)) << run.errors;
        EXPECT_EQ(Entries(dir.WorkDir()), before);
    }
}

}  // namespace
