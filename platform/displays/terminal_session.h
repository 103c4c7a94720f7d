// The controlling terminal while a display uses it: raw input, the alternate
// screen and mouse reporting, put back as it was on every way out (Leave,
// SIGQUIT/SIGABRT, a second SIGINT/SIGTERM/SIGHUP; the first asks the program
// to end, ending_signals.h), given back on Ctrl-Z (SIGTSTP) and taken again
// when the program continues (SIGCONT). A signal handler can
// reach only static storage, so the session's state lives there: one session
// at a time.
#pragma once

// Takes the terminal; throws ProgramError when standard input or output is not one.
void EnterTerminalSession();
// Puts the terminal back and stops handling the signals; harmless when not entered.
void LeaveTerminalSession();
// True once after the terminal was taken again or changed its size: the
// screen must be drawn anew.
bool TerminalNeedsRedraw();
// Writes all of the bytes to the terminal (async-signal-safe).
void WriteToTerminal(const char* data, unsigned long size);
