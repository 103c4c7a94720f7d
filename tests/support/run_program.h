// End-to-end test support: runs GVV30 or GVC30 headless with a script in a
// fresh temporary directory and reads back what the script's `text` and
// `shot` lines wrote.
//
// Layout of a run (all under one TempDir, removed when it goes away):
//   ROOT/           the program's current directory: relative `shot` and
//                   `text` file names of the script land here
//   ROOT/work/      the program's working directory (--dir): settings files,
//                   scratch files; put fixtures here with WriteWorkFile
//   ROOT/script.txt the script
//
// Typical use:
//   TempDir dir;
//   RunResult run = RunScript(dir, "key C\ntext menu.txt\n");   // GVV30; or pass GV_GVC30_PATH
//   EXPECT_EQ(run.exitStatus, 0) << run.errors;
//   std::vector<std::string> rows = ReadTextDump(dir.Root() / "menu.txt");
//   IndexedImage shot = ReadIndexedPng(dir.Root() / "map.png");
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

struct RunResult {
    int exitStatus = -1;  // the exit status; 128 + signal number when killed by a signal
    std::string output;   // stdout
    std::string errors;   // stderr
};

// Runs program with args (argv[0] is the program itself) in currentDir,
// capturing stdout and stderr. A run that takes longer than timeout is killed
// (exit status 128 + SIGKILL), so a hanging program fails its test instead of
// stopping the suite.
RunResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& currentDir,
                     std::chrono::seconds timeout = std::chrono::seconds(60));

// A program started in the background (a display server, a program in a
// window), its stdout and stderr appended to outputFile; ended on destruction
// if it still runs (SIGTERM, then SIGKILL after 3 s).
class BackgroundProcess {
public:
    BackgroundProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& currentDir, const std::filesystem::path& outputFile);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    int Pid() const { return m_pid; }
    // The exit status (as RunResult's) once it has ended, waiting up to timeout; -1 while it still runs.
    int WaitForExit(std::chrono::milliseconds timeout);

private:
    int m_pid = -1;
    int m_status = -1;
};

struct ScriptedRun {
    std::filesystem::path program = GV_GVV30_PATH;  // or GV_GVC30_PATH
    std::string script;                             // the script's lines, '\n'-separated
    std::string clock = "2024-06-15T12:00:00";      // --clock (local time of the PC clock)
    std::vector<std::string> extraArgs;             // appended after the usual ones
};

// Writes the script to ROOT/script.txt and runs
//   PROGRAM --display=headless --dir=ROOT/work --clock=CLOCK --script=ROOT/script.txt EXTRA...
// with ROOT as the current directory.
RunResult RunScript(const TempDir& dir, const ScriptedRun& run);
// The same with the usual clock and no extra arguments. (Fill a ScriptedRun
// field by field: designated initializers that leave fields out are a
// warning, and warnings are errors in the test build.)
RunResult RunScript(const TempDir& dir, const std::string& script,
                    const std::filesystem::path& program = GV_GVV30_PATH);

// The rows of a `text` dump, without line ends (each row its full width).
// Throws when the file is missing.
std::vector<std::string> ReadTextDump(const std::filesystem::path& file);
// The whole dump as one text, rows joined with '\n' (for EXPECT_THAT(..., HasSubstr(...))).
std::string ReadTextDumpJoined(const std::filesystem::path& file);
// An 80-column row of a dump with texts placed at 1-based columns.
std::string Row(std::initializer_list<std::pair<int, std::string>> texts);

// An indexed-colour PNG as `shot` writes it: one colour index per pixel
// (VGA 0-15, CGA 0-3, text modes the attribute colour 0-15) and the palette
// as 8-bit RGB.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;                 // row-major
    std::vector<std::array<uint8_t, 3>> palette;  // red, green, blue 0-255

    uint8_t At(int x, int y) const { return indices[static_cast<size_t>(y) * width + x]; }
};
// Throws when the file is missing or is not a palette PNG.
IndexedImage ReadIndexedPng(const std::filesystem::path& file);
