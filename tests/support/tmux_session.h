// A program of ours in a real terminal: a detached tmux session of its own
// (its own server socket), keys sent with send-keys, the screen read back
// with capture-pane and the terminal's modes with display-message. After the
// program ends, the pane's shell reports the exit status and whether the
// terminal is back in canonical (cooked) mode.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

class TmuxSession {
public:
    enum class Shell {
        Plain,       // the program is the session's command
        JobControl,  // the program's line is typed at an interactive shell, as a user's would be
    };
    // What else a plain session's program gets.
    struct Extras {
        std::string shellSetup;              // shell commands run just before it ("export TERM=xterm")
        std::filesystem::path recordOutput;  // when set, every byte it writes to the terminal goes here too
    };
    // Runs program (the probe unless told) with --display=terminal --dir=WORK
    // in a session of the given size, in a terminal that says it has 24-bit
    // colour (colorTerm "" says nothing).
    TmuxSession(const TempDir& dir, int columns, int rows, const std::string& program = GV_PROBE_PATH,
                const std::string& colorTerm = "truecolor", Shell shell = Shell::Plain, const Extras& extras = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // A line typed at the interactive shell.
    void Line(const std::string& text) const;
    // The process id of the program the plain session's shell runs (its one child).
    std::string ProgramPid() const;
    // After the program of an interactive shell ended: what the plain session prints by itself.
    void ReportExit() const;

    RunResult Tmux(std::vector<std::string> args) const;
    // The value of a tmux format for the pane ("#{alternate_on}"), without its newline.
    std::string Format(const std::string& format) const;
    std::string Screen(bool withColours = false) const;
    // The cell column (from 0) where text starts on the screen, -1 when it is not shown.
    int ColumnOf(const std::string& text) const;
    // Waits until the screen, colours and all, is the same twice running:
    // a redraw written whole. Returns it.
    std::string SettledScreen() const;
    // Waits for text to appear; returns whether it did.
    bool WaitFor(const std::string& text) const;
    void Keys(const std::vector<std::string>& keys) const;
    // After the program ended: the terminal is in canonical mode and off the alternate screen.
    void ExpectTerminalRestored() const;

private:
    const TempDir& m_dir;
    std::string m_socket;
};
