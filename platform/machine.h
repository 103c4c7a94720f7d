// The virtual PC: owns the devices and the display, and is the one place
// where the program waits. Every call that polls or waits lets the display
// present the screen (if it changed) and collect input; in headless runs its
// driver (a script) gives the input and moves the virtual clock instead.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/frame_render.h"
#include "platform/devices/graphics.h"
#include "platform/devices/key.h"
#include "platform/devices/mouse.h"
#include "platform/devices/pc_clock.h"
#include "platform/devices/screen_mode.h"
#include "platform/devices/text_screen.h"
#include "platform/devices/vga.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/files.h"
#include "platform/input_driver.h"
#include "platform/private_directory.h"

// Where the settings and locations are kept, as the program tells the user.
struct SettingsPlace {
    std::string folder;  // empty: the working directory; else as the user would write it ("~/.config/globevigil")
    bool kept = true;    // false: only for this run, in a folder removed at its end
};

class Display;

// Thrown at an idle point when the window was closed, the terminal went away
// or SIGINT, SIGTERM or SIGHUP came: apps/ then saves and cleans up as the
// quit sequence does, without the exit screen.
struct EndRequested {};

class Machine {
public:
    // script: the driver of a headless run (see input_driver.h), if any.
    Machine(std::unique_ptr<Display> display, PcClock clock, FileSystem files,
            std::unique_ptr<InputDriver> script = nullptr);
    ~Machine();

    TextScreen& Text() { return m_text; }
    Vga& VgaCard() { return m_vga; }
    Cga& CgaCard() { return m_cga; }
    Graphics& Draw() { return m_graphics; }
    Mouse& MouseDriver() { return m_mouse; }
    PcClock& Clock() { return m_clock; }
    // The files of the run; the map writes its scratch files through them.
    FileSystem& Files() { return m_files; }
    const FileSystem& Files() const { return m_files; }
    // The settings and locations files: those of the working directory.
    FileSystem& SettingsFiles() { return m_files; }
    const FileSystem& SettingsFiles() const { return m_files; }
    const SettingsPlace& KeptSettingsPlace() const { return m_settingsPlace; }
    void SetSettingsPlace(SettingsPlace place) { m_settingsPlace = std::move(place); }
    // The run's private folder of files, removed when the machine goes.
    void KeepUntilTheEnd(std::unique_ptr<PrivateDirectory> dir) { m_privateDir = std::move(dir); }
    CommandInterpreter& Commands() { return m_commands; }

    // Switching mode clears the screen (VGA: standard palette; CGA: palette 1, background 0).
    void SetMode(ScreenMode mode);
    ScreenMode Mode() const { return m_mode; }

    // Key poll without waiting: nothing, or one key. An idle point; in a
    // headless run only when the program has done nothing since its
    // previous poll (see ProgramIdleSincePoll).
    std::optional<Key> PollKey();
    // Waits for one key.
    Key WaitKey();
    // A key already typed, without an idle point: gathers the display's
    // pending input without waiting, but never presents the screen (the
    // next wait does), lets time pass or runs a script line. For output that
    // must not be held up, such as a table whose rows may be cut short by a
    // key; a loop that calls it on each pass presents once a pass, at its wait.
    std::optional<Key> TakeTypedKey();
    // Waits until a key is queued, the pointer moves or the clock's second
    // changes, whichever comes first; does not consume the key.
    void WaitForEvent();
    // Lets `seconds` of clock time pass (keys typed meanwhile stay queued).
    void Sleep(double seconds);
    void Beep();
    // Whether a prompt waits for a line (line entry says so while it reads
    // one): the text cursor then blinks where the next character goes.
    void SetPromptWaiting(bool waiting) { m_promptWaiting = waiting; }

    // Gives a headless run the actions it carries out from its next idle
    // point on (a run of --render or --print, made once the settings are read).
    void SetScript(std::unique_ptr<InputDriver> script) { m_driver = std::move(script); }

    // Called when the program ends by itself (quit): in a headless run, a
    // script with lines left throws ScriptStop (status 2) naming the first.
    void CheckScriptFinished() const {
        if (m_driver) m_driver->CheckFinished();
    }

    // The frame as shown now (text modes rendered with the font), with the
    // glyph notes still shown and the spans changed since the display was
    // last given a frame. Reading it changes nothing that the display is
    // given next; its spans point into the machine until the next call or idle point.
    Frame CurrentFrame();
    // Puts the terminal or window back as it was (the error path, before its message).
    void RestoreDisplay();

private:
    // One idle point: headless, the script's turn; otherwise present the
    // frame if it changed, then collect input, blocking up to maxWaitSeconds.
    void Idle(double maxWaitSeconds);
    void PresentIfChanged();
    // The text cursor as it shows now: while a prompt waits in a text mode.
    std::optional<TextCursor> ShownCursor() const;
    // Longest block of a wait for a key: a blinking cursor wakes it at each turn.
    double KeyWaitBlockSeconds() const;
    void RenderTextFrame();
    // Renders the frame's pixels anew where display memory changed, and
    // widens the spans not yet presented by those.
    void RenderFrame();
    void AddToUnpresentedSpans();
    // The frame as last rendered, with these notes.
    Frame RenderedFrame(std::span<const NotedGlyph> glyphs) const;
    // The script's turn (headless): its next lines, then time passes.
    void ScriptTurn(double sleepSeconds);
    // A headless run's script acts where the program waits for input or
    // time. A key poll counts as such a wait only when nothing changed since
    // the program's previous poll or the script's last turn (no input, no
    // time, nothing drawn): a poll right after any of them belongs to a
    // program still busy with what the script's last line caused.
    bool ProgramIdleSincePoll();

    std::unique_ptr<PrivateDirectory> m_privateDir;  // first made, last removed: after every file in it is written
    SettingsPlace m_settingsPlace;
    std::unique_ptr<Display> m_display;
    PcClock m_clock;
    FileSystem m_files;
    std::unique_ptr<InputDriver> m_driver;
    Vga m_vga;
    Cga m_cga;
    TextScreen m_text{m_vga, m_cga};
    Graphics m_graphics{m_vga, m_cga};
    Mouse m_mouse;
    CommandInterpreter m_commands{m_files};
    InputQueue m_input;
    ScreenMode m_mode = ScreenMode::Text25;
    bool m_promptWaiting = false;
    // The frame's pixels, rendered anew only where display memory changed.
    std::vector<uint8_t> m_framePixels, m_textPixels;
    std::vector<uint32_t> m_frameOverlays;  // the overlay marks that hold on m_framePixels
    RenderedMemory m_renderedMemory;
    // The text screen and cursor a text mode's pixels were last rendered
    // from: a blink alone draws the cursor's cell again, nothing else.
    uint64_t m_renderedTextVersion = 0;
    std::optional<TextCursor> m_renderedCursor;
    // One span a row: the pixels the last render changed, and those changed
    // since the last frame presented (what the display is told).
    std::vector<RowSpan> m_renderedSpans, m_unpresentedSpans;
    std::vector<Rgb666> m_framePalette;
    std::vector<NotedGlyph> m_shownGlyphs;  // the notes of the frame last read

    // What the display was last given, to present only frames that changed.
    struct PresentedVersions {
        bool any = false;
        ScreenMode mode = ScreenMode::Text25;
        uint64_t text = 0, vga = 0, cga = 0, mouse = 0;
        std::optional<TextCursor> cursor;
        bool operator==(const PresentedVersions&) const = default;
    };
    PresentedVersions CurrentVersions() const;
    PresentedVersions m_presented;
    // The screen, the pointer and the clock, as ProgramIdleSincePoll compares them.
    struct ActivityMark {
        PresentedVersions versions;
        std::string date;
        double secondsSinceMidnight = 0;
        bool operator==(const ActivityMark&) const = default;
    };
    ActivityMark CurrentActivity() const;
    ActivityMark m_lastActivity;
    std::vector<Rgb666> m_presentedPalette;
};
