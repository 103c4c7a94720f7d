// The ending signals noted by a handler and a pipe to itself.
#include "platform/displays/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler reaches only static storage.
struct Caught {
    // Zero means that no signal has been caught, which works because signal numbers start at 1.
    volatile sig_atomic_t signalNumber = 0;
    void (*restoreAtOnce)() = nullptr;
    int wakeRead = -1, wakeWrite = -1;
};
// CatchEndingSignals calls this before it installs the handler, so the handler never runs the
// first-use initialisation.
Caught& State() {
    static Caught caught;
    return caught;
}

void SetHandler(int signalNumber, void (*handler)(int)) {
    // The flags stay zero: without SA_RESTART, a blocking read that the handler interrupts fails
    // with EINTR instead of resuming.
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

// Async-signal-safe: write, signal, raise only, and errno as it was.
void OnEndingSignal(int signalNumber) {
    Caught& caught = State();
    const int savedErrno = errno;
    // Only the first signal is just noted. After SIGTERM, a following SIGINT skips this branch and
    // ends the process by SIGINT.
    if (caught.signalNumber == 0) {
        caught.signalNumber = signalNumber;
        if (caught.wakeWrite >= 0) {
            const ssize_t written = write(caught.wakeWrite, "!", 1);  // a full pipe wakes all the same
            (void)written;
        }
        errno = savedErrno;
        return;
    }
    if (caught.restoreAtOnce) caught.restoreAtOnce();
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);  // delivered as this handler returns
    errno = savedErrno;
}

}  // namespace

void CatchEndingSignals(void (*restoreAtOnce)()) {
    Caught& caught = State();
    // The pipe is made once and kept across later calls. Non-blocking ends keep the handler's
    // write from hanging; if pipe2 fails, both stay -1 and the handler skips the write.
    if (caught.wakeRead < 0) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
            caught.wakeRead = ends[0];
            caught.wakeWrite = ends[1];
        }
    }
    // Set before the handlers go in, so that a signal arriving at once already finds it.
    caught.restoreAtOnce = restoreAtOnce;
    for (int s : EndingSignals) SetHandler(s, OnEndingSignal);
}

void ReleaseEndingSignals() {
    for (int s : EndingSignals) SetHandler(s, SIG_DFL);
    State().restoreAtOnce = nullptr;
}

int EndingSignalCaught() { return State().signalNumber; }

int EndingSignalWakeFd() { return State().wakeRead; }

void EndByCaughtSignal() {
    if (const int signalNumber = State().signalNumber) RaiseWithDefaultAction(signalNumber);
}

void RaiseWithDefaultAction(int signalNumber) {
    SetHandler(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    // Inside its own handler the signal is blocked and raise would only leave it pending;
    // unblocked, it takes effect before raise returns.
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
}
