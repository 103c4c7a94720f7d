// Headless runs: the script that drives the keyboard, the mouse and the
// virtual clock, and takes pictures and text dumps of the screen.
//
// Lines (one action a line):
//   key NAME        a printable character (key P, key 1) or ESC, ENTER, SPACE,
//                   BACKSPACE, TAB, UP, DOWN, LEFT, RIGHT, PGUP, PGDN, HOME, END
//                   (names in any case)
//   type TEXT       the characters of TEXT, one key each
//   line TEXT       TEXT, then ENTER (TEXT may be empty)
//   wait SECONDS    SECONDS (decimal, 0 to 100 years) of virtual time pass while the program runs
//   mouse X Y       the pointer moves to screen pixel (X, Y)
//   shot FILE       the screen as an indexed-colour PNG (pixel values are the
//                   attributes, palette the current one; the mouse pointer is not drawn)
//   text FILE       the characters of the text screen, one line per row, full width
//   expect TEXT     stop with status 3 unless TEXT stands on one row of the text screen
// A line whose first non-blank character is '#' is a comment, as are blank
// lines. After the arguments of key, wait, mouse, shot and text a comment may
// follow ("wait 5  # let the map turn"); the TEXT of type, line and expect is
// the rest of the line after one blank, '#' included. FILE names of shot and
// text are taken relative to the process's current directory (not --dir).
// Scripts and text dumps are UTF-8: the characters of type, line and expect
// become their code page 437 codes (characters it lacks are left out), and a
// dump shows each cell's character (code 0 as a blank).
//
// The whole script is checked when it is read; a bad line stops the program
// at its first idle point with status 2 and "FILE: line N: problem". A shot
// or text that cannot be written stops it with status 1, the file as it was.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/key.h"
#include "platform/devices/result.h"
#include "platform/input_driver.h"

struct ScriptAction {
    // Print (no script line): the text screen to standard output, each row's
    // trailing blanks, the rows holding the argument (the screen's key prompt)
    // and then the empty rows at the bottom left out, for a run of --print.
    enum class Kind {
        Keys,
        Wait,
        Mouse,
        Shot,
        Text,
        Expect,
        Print
    };
    Kind kind = Kind::Keys;
    int lineNumber = 0;     // 0: made by the program, not read from a script
    std::vector<Key> keys;  // Keys
    double seconds = 0;     // Wait
    int x = 0, y = 0;       // Mouse
    std::string argument;   // Shot, Text: the file; Expect: the text; Print: the prompt
    int shotScale = 1;      // Shot: each pixel as a square of this many pixels a side
};

// The actions of a script, or "NAME: line N: problem" for its first bad line.
using ParsedScript = Result<std::vector<ScriptAction>>;
// Parses a script; name is used in the messages.
ParsedScript ParseScript(std::string_view name, std::string_view content);

class ScriptRunner final : public InputDriver {
public:
    // Reads the file; throws ProgramError when it cannot be read.
    static std::unique_ptr<ScriptRunner> FromFile(const std::filesystem::path& file);
    ScriptRunner(std::string name, std::string_view content);
    // Actions made by the program (a run of --render or --print); name
    // stands first in its messages.
    ScriptRunner(std::string name, std::vector<ScriptAction> actions);

    // At every idle point of a headless run: unless a key is pending or a
    // wait is running, the next lines are carried out up to the next one
    // that gives the program input or time. Then time passes: sleepSeconds
    // when the program sleeps (it counts toward a running wait), otherwise
    // during a wait the clock moves on to its next whole second or to the
    // end of the wait. Throws ScriptStop at the end of the script (0), on a
    // bad line (2) and on a failed expect (3).
    void AtIdlePoint(InputQueue& input, PcClock& clock, const ScreenView& screen, double sleepSeconds) override;

    bool WaitRunning() const { return m_waitLeftSeconds > 0; }
    // When the program ends by itself: throws ScriptStop (2) naming the first
    // line not carried out, if any (a script that outlives its program has
    // not checked what it meant to).
    void CheckFinished() const override;

private:
    void StepWait(PcClock& clock);
    // Carries out one action; returns true when it gives the program input or time.
    bool CarryOut(InputQueue& input, const ScreenView& screen, const ScriptAction& action);
    [[noreturn]] void Stop(int status, const ScriptAction& action, const std::string& problem) const;

    std::string m_name;
    ParsedScript m_script;
    size_t m_next = 0;
    double m_waitLeftSeconds = 0;
};
