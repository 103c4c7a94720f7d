// The window's placement file: what the window writes is read back the
// same; anything else is refused with a reason that names the file, so
// that the window opens at its first size.
#include "platform/window_placement_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "support/temp_dir.h"

TEST(WindowPlacementFile, WhatIsWrittenIsReadBack) {
    TempDir dir;
    FileSystem files(dir.WorkDir(), dir.Root());
    const std::string name = WindowPlacementFileName("GVV30");
    EXPECT_EQ(name, "GVV30WIN.DAT");
    const Result<std::optional<WindowPlacement>> none = ReadWindowPlacement(files, name);
    ASSERT_TRUE(none.HasValue()) << none.Reason();
    EXPECT_FALSE(none.Value().has_value());  // no file: nothing remembered

    const WindowPlacement placements[] = {
        {{1000, 750}, WindowPosition{101, 70}, false},
        {{1000, 750}, WindowPosition{-1500, -20}, true},  // on a screen left of and above the first
        {{640, 480}, std::nullopt, true},                 // Wayland: no position
        {{MaxWindowSide, MaxWindowSide}, WindowPosition{-MaxWindowSide, MaxWindowSide}, false},
    };
    for (const WindowPlacement& placement : placements) {
        WriteWindowPlacement(files, name, placement);
        const Result<std::optional<WindowPlacement>> read = ReadWindowPlacement(files, name);
        ASSERT_TRUE(read.HasValue()) << read.Reason() << "\n"
                                     << dir.ReadWorkFile(name);
        EXPECT_EQ(read.Value(), placement) << dir.ReadWorkFile(name);
    }
    WriteWindowPlacement(files, name, placements[0]);
    EXPECT_EQ(dir.ReadWorkFile(name), "1000,750,0,101,70\r\n");
    // A size the reader would refuse is written within its range.
    WriteWindowPlacement(files, name, {{20000, 300}, WindowPosition{-40000, 5}, false});
    EXPECT_EQ(dir.ReadWorkFile(name), "16384,480,0,-16384,5\r\n");
}

TEST(WindowPlacementFile, AnythingElseIsRefusedNamingTheFile) {
    const struct {
        const char* content;
        const char* reason;  // after the file's name
    } cases[] = {
        {"", "GVV30WIN.DAT: "},  // whatever the reader says of an empty file
        {"1000,750\r\n", "GVV30WIN.DAT: "},
        {"639,480,0\r\n", "GVV30WIN.DAT: width 639 is out of range (640 to 16384)"},
        {"640,16385,0\r\n", "GVV30WIN.DAT: height 16385 is out of range (480 to 16384)"},
        {"1000,750,2\r\n", "GVV30WIN.DAT: full-screen flag 2 is out of range (0 to 1)"},
        {"1000,750,0,20000,0\r\n", "GVV30WIN.DAT: x 20000 is out of range (-16384 to 16384)"},
        {"1000,750,0,100\r\n", "GVV30WIN.DAT: "},  // x without y
        {"1000,750,0,100,50,7\r\n", "GVV30WIN.DAT: line 1: more than width, height, full-screen flag, x and y"},
        {"1000,750,0\r\n1000,750,0\r\n", "GVV30WIN.DAT: line 2: more than"},
        {"\"wide\",750,0\r\n", "GVV30WIN.DAT: "},
        {"1e9,750,0\r\n", "GVV30WIN.DAT: "},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.WriteWorkFile("GVV30WIN.DAT", c.content);
        const Result<std::optional<WindowPlacement>> read =
            ReadWindowPlacement(FileSystem(dir.WorkDir(), dir.Root()), "GVV30WIN.DAT");
        ASSERT_FALSE(read.HasValue()) << c.content;
        EXPECT_EQ(read.Reason().rfind(c.reason, 0), 0u) << c.content << " gave: " << read.Reason();
    }
    // Not a file: a directory of the name, a file too large to be one.
    TempDir dir;
    std::filesystem::create_directory(dir.WorkDir() / "GVV30WIN.DAT");
    EXPECT_FALSE(ReadWindowPlacement(FileSystem(dir.WorkDir(), dir.Root()), "GVV30WIN.DAT").HasValue());
    TempDir large;
    large.WriteWorkFile("GVV30WIN.DAT", "1000,750,0" + std::string(300, ' ') + "\r\n");
    EXPECT_FALSE(ReadWindowPlacement(FileSystem(large.WorkDir(), large.Root()), "GVV30WIN.DAT").HasValue());
}

// Copies closing their windows at once: each write replaces the file whole,
// so a reader meanwhile always finds one copy's placement, never a mixture.
TEST(WindowPlacementFile, CopiesWritingAtOnceLeaveOneWholePlacement) {
    TempDir dir;
    const std::string name = WindowPlacementFileName("GVV30");
    std::vector<WindowPlacement> written;
    for (int copy = 0; copy < 4; ++copy)
        written.push_back({{700 + copy * 111, 500 + copy * 77}, WindowPosition{copy * 1000, -copy}, copy % 2 == 1});
    std::vector<std::thread> copies;
    for (const WindowPlacement& placement : written)
        copies.emplace_back([&dir, &name, placement] {
            FileSystem files(dir.WorkDir(), dir.Root());
            for (int i = 0; i < 50; ++i) WriteWindowPlacement(files, name, placement);
        });
    const FileSystem files(dir.WorkDir(), dir.Root());
    int reads = 0;
    for (; reads < 200; ++reads) {
        const Result<std::optional<WindowPlacement>> read = ReadWindowPlacement(files, name);
        ASSERT_TRUE(read.HasValue()) << read.Reason();
        if (!read.Value()) continue;  // not written yet
        ASSERT_NE(std::find(written.begin(), written.end(), *read.Value()), written.end());
    }
    for (std::thread& copy : copies) copy.join();
    const Result<std::optional<WindowPlacement>> last = ReadWindowPlacement(files, name);
    ASSERT_TRUE(last.HasValue() && last.Value());
    EXPECT_NE(std::find(written.begin(), written.end(), *last.Value()), written.end());
}
