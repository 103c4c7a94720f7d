// Raw mode, the alternate screen, mouse reports and the signals of the terminal display.
#include "platform/displays/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/devices/program_error.h"
#include "platform/displays/ending_signals.h"

namespace {

// Each a constant, so that a signal handler can write it.
constexpr char EnterAlternateScreen[] = "\x1b[?1049h";
constexpr char LeaveAlternateScreen[] = "\x1b[?1049l";
constexpr char HideCursorAndClear[] = "\x1b[?25l\x1b[0m\x1b[2J";
constexpr char ShowCursor[] = "\x1b[0m\x1b[?25h";
// Without an alternate screen the program's last picture is cleared away.
constexpr char ClearAndHome[] = "\x1b[H\x1b[2J";
// SGR-encoded reports (1006) of presses and releases with the wheel (1000),
// or of every move as well (1003).
constexpr char ButtonReports[] = "\x1b[?1000h\x1b[?1006h";
constexpr char AnyMotionReports[] = "\x1b[?1003h\x1b[?1006h";
constexpr char NoMouseReports[] = "\x1b[?1003l\x1b[?1000l\x1b[?1006l";

// A terminal's own code, kept where a signal handler can write it.
struct StoredCode {
    char bytes[32] = {};
    unsigned long size = 0;
    // Kept whole or not at all.
    void Keep(const std::string& code) {
        size = code.size() < sizeof bytes ? code.size() : 0;
        std::memcpy(bytes, code.data(), size);
    }
};

enum SessionState : int {
    Off,
    Active,
    Suspended
};

struct SavedTerminal {
    termios original{};
    termios raw{};
    volatile sig_atomic_t state = Off;
    volatile sig_atomic_t redraw = 0;
    volatile sig_atomic_t alternateScreen = 0;
    volatile sig_atomic_t mouseReported = 0;  // the terminal reports the mouse at all
    volatile sig_atomic_t mouse = static_cast<int>(TerminalMouse::None);
    // The cursor's shape at prompts, and the code that puts the terminal's back.
    StoredCode cursorShape, cursorShapeReset;
};
SavedTerminal& Saved() {
    static SavedTerminal saved;
    return saved;
}

// Async-signal-safe from here to the handlers: write, tcsetattr, sigaction, raise only.
template <size_t Size>
void Write(const char (&sequence)[Size]) {
    WriteToTerminal(sequence, Size - 1);
}

void Write(const StoredCode& code) { WriteToTerminal(code.bytes, code.size); }

void StartMouseReports(int mouse) {
    if (mouse == static_cast<int>(TerminalMouse::Buttons)) Write(ButtonReports);
    if (mouse == static_cast<int>(TerminalMouse::AnyMotion)) Write(AnyMotionReports);
}

void StopMouseReports(int mouse) {
    if (mouse != static_cast<int>(TerminalMouse::None)) Write(NoMouseReports);
}

void TakeTerminal() {
    SavedTerminal& saved = Saved();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved.raw);
    if (saved.alternateScreen) Write(EnterAlternateScreen);
    Write(HideCursorAndClear);
    Write(saved.cursorShape);
    StartMouseReports(saved.mouse);
    saved.state = Active;
    saved.redraw = 1;
}

void GiveTerminalBack() {
    SavedTerminal& saved = Saved();
    StopMouseReports(saved.mouse);
    Write(saved.cursorShapeReset);
    Write(ShowCursor);
    if (saved.alternateScreen) Write(LeaveAlternateScreen);
    else Write(ClearAndHome);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved.original);
}

void GiveTerminalBackAtOnce() {
    if (Saved().state == Active) GiveTerminalBack();
    Saved().state = Off;
}

void RestoreAndReraise(int signalNumber) {
    GiveTerminalBackAtOnce();
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void OnStop(int);

void Handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

// Ctrl-Z: the terminal as it was, then stop as the default action would;
// execution goes on here when the program continues.
void OnStop(int) {
    const int savedErrno = errno;
    SavedTerminal& saved = Saved();
    if (saved.state == Active) {
        GiveTerminalBack();
        saved.state = Suspended;
    }
    RaiseWithDefaultAction(SIGTSTP);
    Handle(SIGTSTP, OnStop);
    if (saved.state == Suspended) TakeTerminal();
    errno = savedErrno;
}

// Continued, also after a stop that was not ours (SIGSTOP): take the
// terminal again if Ctrl-Z gave it back, and draw anew in any case.
void OnContinue(int) {
    const int savedErrno = errno;
    SavedTerminal& saved = Saved();
    if (saved.state == Suspended) TakeTerminal();
    saved.redraw = 1;
    errno = savedErrno;
}

void OnResize(int) { Saved().redraw = 1; }

// The signals that end the program at once; SIGINT, SIGTERM and SIGHUP ask it to end.
constexpr int FatalSignals[] = {SIGQUIT, SIGABRT};

}  // namespace

void WriteToTerminal(const char* data, unsigned long size) {
    while (size > 0) {
        ssize_t n = write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += n;
        size -= static_cast<unsigned long>(n);
    }
}

void EnterTerminalSession(const TerminalCapabilities& capabilities) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw ProgramError("terminal display: standard input and output must be a terminal");
    SavedTerminal& saved = Saved();
    if (tcgetattr(STDIN_FILENO, &saved.original) != 0)
        throw ProgramError(std::string("terminal display: cannot read the terminal settings: ") + std::strerror(errno));
    saved.raw = saved.original;
    // Raw input; Ctrl-C and Ctrl-Z still raise their signals, which the handlers answer.
    saved.raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    saved.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    saved.raw.c_cc[VMIN] = 0;
    saved.raw.c_cc[VTIME] = 0;
    saved.alternateScreen = capabilities.alternateScreen;
    saved.mouseReported = capabilities.mouse;
    saved.mouse = static_cast<int>(capabilities.mouse ? TerminalMouse::Buttons : TerminalMouse::None);
    // A shape is set only where it can be put back.
    const bool shaped = !capabilities.underlineCursor.empty() && !capabilities.cursorShapeReset.empty();
    saved.cursorShape.Keep(shaped ? capabilities.underlineCursor : "");
    saved.cursorShapeReset.Keep(shaped ? capabilities.cursorShapeReset : "");
    for (int s : FatalSignals) Handle(s, RestoreAndReraise);
    CatchEndingSignals(GiveTerminalBackAtOnce);
    Handle(SIGTSTP, OnStop);
    Handle(SIGCONT, OnContinue);
    Handle(SIGWINCH, OnResize);
    TakeTerminal();
}

void LeaveTerminalSession() {
    SavedTerminal& saved = Saved();
    if (saved.state == Off) return;
    if (saved.state == Active) GiveTerminalBack();
    saved.state = Off;
    for (int s : FatalSignals) Handle(s, SIG_DFL);
    ReleaseEndingSignals();
    for (int s : {SIGTSTP, SIGCONT, SIGWINCH}) Handle(s, SIG_DFL);
}

void SetTerminalMouse(TerminalMouse mouse) {
    SavedTerminal& saved = Saved();
    const int wanted = static_cast<int>(saved.mouseReported ? mouse : TerminalMouse::None);
    if (wanted == saved.mouse) return;
    if (saved.state == Active) {
        StopMouseReports(saved.mouse);
        StartMouseReports(wanted);
    }
    saved.mouse = wanted;
}

bool TerminalNeedsRedraw() {
    SavedTerminal& saved = Saved();
    if (!saved.redraw) return false;
    saved.redraw = 0;
    return true;
}
