// SIGINT, SIGTERM and SIGHUP while a window or the terminal shows the
// program. The first asks it to end as closing the window does: at its next
// wait the display reports the window closed, the program saves what the
// user changed and cleans up, puts the display back and then ends by that
// signal. A second one while it is still at that ends it at once. The
// handler only notes the signal and wakes the display's wait.
#pragma once

// Catches the three signals from now on. restoreAtOnce (async-signal-safe,
// or null) puts the display back before a second signal ends the program.
void CatchEndingSignals(void (*restoreAtOnce)());
// Their default actions again; a signal already caught stays noted.
void ReleaseEndingSignals();
// The signal caught, or 0.
int EndingSignalCaught();
// Becomes readable once a signal is caught: a display waits on it beside its input.
int EndingSignalWakeFd();
// Ends the process by the caught signal, as its default action does, so
// that whoever started it sees how it ended; returns when none was caught.
void EndByCaughtSignal();
// The signal's default action now, also inside a handler of it (async-signal-safe).
void RaiseWithDefaultAction(int signalNumber);
