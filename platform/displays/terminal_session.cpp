// Raw mode, the alternate screen and the signals of the terminal display.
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

constexpr char EnterSequence[] = "\x1b[?1049h\x1b[?25l\x1b[?1003h\x1b[?1006h\x1b[0m\x1b[2J";
constexpr char LeaveSequence[] = "\x1b[?1003l\x1b[?1006l\x1b[0m\x1b[?25h\x1b[?1049l";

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
};
SavedTerminal& Saved() {
    static SavedTerminal saved;
    return saved;
}

// Async-signal-safe from here to the handlers: write, tcsetattr, sigaction, raise only.
void TakeTerminal() {
    SavedTerminal& saved = Saved();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved.raw);
    WriteToTerminal(EnterSequence, sizeof EnterSequence - 1);
    saved.state = Active;
    saved.redraw = 1;
}

void GiveTerminalBack() {
    WriteToTerminal(LeaveSequence, sizeof LeaveSequence - 1);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &Saved().original);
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

void EnterTerminalSession() {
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

bool TerminalNeedsRedraw() {
    SavedTerminal& saved = Saved();
    if (!saved.redraw) return false;
    saved.redraw = 0;
    return true;
}
