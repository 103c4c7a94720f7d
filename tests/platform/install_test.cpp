// An installed copy (cmake --install, as `make install` does) finds its
// shipped data in PREFIX/share/globevigil without --dir or any setting, keeps
// its own files in the user's base directories, and comes with its manual
// pages and desktop entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/run_program.h"

using testing::HasSubstr;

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

namespace {

std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// An installed copy in ROOT/prefix.
std::filesystem::path Install(const TempDir& dir) {
    const std::filesystem::path prefix = dir.Root() / "prefix";
    RunResult install = RunProcess("/usr/bin/env",
                                   {"cmake", "--install", std::filesystem::path(GV_GVV30_PATH).parent_path().string(),
                                    "--prefix", prefix.string()},
                                   dir.Root());
    EXPECT_EQ(install.exitStatus, 0) << install.output << install.errors;
    return prefix;
}

}  // namespace

TEST(Install, AnInstalledProgramKeepsItsFilesInTheUsersDirectoriesAndNoneWhereItStarts) {
    TempDir dir;
    const std::filesystem::path prefix = Install(dir), start = dir.Root() / "start", home = dir.Root() / "home";
    std::filesystem::create_directories(start);
    std::filesystem::create_directories(home);
    // Saves the settings and shows the exit screen.
    std::ofstream(dir.Root() / "quit.txt") << "key ESC\nkey Q\ntext " << (dir.Root() / "exit.txt").string() << "\nkey X\n";
    std::ofstream(dir.Root() / "stop.txt") << "key ESC\nexpect 12 deg  30 min\n";  // ends with the script
    auto run = [&](const std::vector<std::string>& environment, const std::string& script) {
        std::vector<std::string> args = {"-u", "XDG_CONFIG_HOME", "-u", "XDG_CACHE_HOME", "HOME=" + home.string()};
        args.insert(args.end(), environment.begin(), environment.end());
        args.insert(args.end(), {(prefix / "bin" / "GVV30").string(), "--clock=2024-06-15T12:00:00",
                                 "--script=" + (dir.Root() / script).string()});
        return RunProcess("/usr/bin/env", args, start);
    };

    // Without the variables: under HOME, the settings seeded from the shipped copies.
    RunResult first = run({}, "quit.txt");
    ASSERT_EQ(first.exitStatus, 0) << first.errors;
    EXPECT_EQ(Names(home / ".config" / "globevigil"), (std::vector<std::string>{"GVV30.DAT", "HLITEV30.DAT"}));
    EXPECT_FALSE(std::filesystem::exists(home / ".cache"));  // the map's scratch files are in memory
    EXPECT_EQ(Names(start), std::vector<std::string>{});
    // The exit screen says where they are.
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "exit.txt"), HasSubstr("~/.config/globevigil and are read again"));

    // With them: there; settings already there are read, not seeded over.
    const std::filesystem::path config = dir.Root() / "config", cache = dir.Root() / "cache";
    std::filesystem::create_directories(config / "globevigil");
    std::ofstream(config / "globevigil" / "GVV30.DAT") << "5,12.5,81.7,12,30,81,42,0,0,8,1,0,1,1\n";
    RunResult second = run({"XDG_CONFIG_HOME=" + config.string(), "XDG_CACHE_HOME=" + cache.string()}, "stop.txt");
    ASSERT_EQ(second.exitStatus, 0) << second.errors;
    EXPECT_EQ(Names(config / "globevigil"), (std::vector<std::string>{"GVV30.DAT", "HLITEV30.DAT"}));
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_EQ(Names(start), std::vector<std::string>{});
    // The exit screen names that folder too, cut at its start to fit its line.
    ASSERT_EQ(run({"XDG_CONFIG_HOME=" + config.string(), "XDG_CACHE_HOME=" + cache.string()}, "quit.txt").exitStatus, 0);
    const std::string shown = (config / "globevigil").string();
    ASSERT_GT(shown.size(), 31u);
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "exit.txt"),
                HasSubstr("..." + shown.substr(shown.size() - 28) + " and are read again at the next start."));

    // A relative variable does not count: HOME's directories again.
    RunResult relative = run({"XDG_CONFIG_HOME=config", "XDG_CACHE_HOME=cache"}, "quit.txt");
    ASSERT_EQ(relative.exitStatus, 0) << relative.errors;
    EXPECT_EQ(Names(start), std::vector<std::string>{});
}

// A HOME that does not exist is not made (as root it could be): the run
// says that its settings cannot be kept and where, starts afresh (headless:
// from the shipped ones) and keeps its files in a private temporary folder,
// removed at its end.
TEST(Install, AMissingHomeIsNeverMadeAndTheSettingsAreSaidNotToBeKept) {
    TempDir dir;
    const std::filesystem::path prefix = Install(dir), home = dir.Root() / "no-home", tmp = dir.Root() / "tmp";
    std::filesystem::create_directories(tmp);
    std::ofstream(dir.Root() / "quit.txt") << "key ESC\nexpect 41 deg  30 min\nkey Q\ntext exit.txt\nkey X\n";
    for (const char* program : {"GVV30", "GVC30"}) {
        const RunResult run = RunProcess("/usr/bin/env",
                                         {"-u", "XDG_CONFIG_HOME", "-u", "XDG_CACHE_HOME", "HOME=" + home.string(),
                                          "TMPDIR=" + tmp.string(), (prefix / "bin" / program).string(),
                                          "--clock=2024-06-15T12:00:00", "--script=" + (dir.Root() / "quit.txt").string()},
                                         dir.Root());
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.errors, std::string(program) + ": the settings cannot be kept in " + home.string() +
                                  "/.config/globevigil (" + home.string() +
                                  " does not exist); this run starts afresh and keeps no change\n");
        EXPECT_FALSE(std::filesystem::exists(home)) << program;
        EXPECT_EQ(Names(tmp), std::vector<std::string>{}) << program;
        EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "exit.txt"), HasSubstr("were not kept")) << program;
    }
}

TEST(Install, InstallsAManualPageForEachProgramAndADesktopEntryWithItsIcon) {
    TempDir dir;
    const std::filesystem::path prefix = Install(dir);
    for (const char* program : {"GVV30", "GVC30"}) {
        const std::filesystem::path page = prefix / "share" / "man" / "man6" / (std::string(program) + ".6");
        RunResult man = RunProcess("/usr/bin/env", {"MANWIDTH=80", "man", "--warnings", "-l", page.string()}, dir.Root());
        ASSERT_EQ(man.exitStatus, 0) << man.errors;
        EXPECT_EQ(man.errors, "");
        EXPECT_EQ(man.output.rfind(std::string(program) + "(6)", 0), 0u) << "the header names " << program;
        for (const char* section : {"SYNOPSIS", "OPTIONS", "KEYS", "FILES", "EXIT STATUS", "--render=FILE.png",
                                    "--print=almanac|solunar", "~/.config/globevigil/", program})
            EXPECT_THAT(man.output, HasSubstr(section)) << program;
    }
    for (const char* program : {"GVV30", "GVC30"}) {
        const std::filesystem::path entry = prefix / "share" / "applications" / (std::string(program) + ".desktop");
        RunResult validate = RunProcess("/usr/bin/env", {"desktop-file-validate", entry.string()}, dir.Root());
        EXPECT_EQ(validate.exitStatus, 0) << program << ": " << validate.output << validate.errors;
        std::ifstream in(entry);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_THAT(text, HasSubstr("\nExec=" + std::string(program) + " --display=window\n")) << program;
    }
    EXPECT_TRUE(std::filesystem::exists(prefix / "share" / "icons" / "hicolor" / "128x128" / "apps" / "globevigil.png"));
}
