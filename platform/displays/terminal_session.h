// The controlling terminal while a display uses it: raw input, the alternate
// screen and mouse reporting, put back as it was on every way out (Leave,
// SIGQUIT/SIGABRT, a second SIGINT/SIGTERM/SIGHUP; the first asks the program
// to end, ending_signals.h), given back on Ctrl-Z (SIGTSTP) and taken again
// when the program continues (SIGCONT). A signal handler can
// reach only static storage, so the session's state lives there: one session
// at a time.
#pragma once
#include "platform/displays/terminal_capabilities.h"

// Which mouse reports the terminal sends: none, presses, releases and the
// wheel, or every move as well.
enum class TerminalMouse {
    None,
    Buttons,
    AnyMotion
};

// Takes the terminal: its alternate screen where it has one, and button
// reports where it reports the mouse. Throws ProgramError when standard
// input or output is not a terminal.
void EnterTerminalSession(const TerminalCapabilities& capabilities);
// The mouse reports wanted from now on (always none from a terminal that
// reports no mouse); also when the terminal is taken again after Ctrl-Z.
void SetTerminalMouse(TerminalMouse mouse);
// Puts the terminal back and stops handling the signals; harmless when not entered.
void LeaveTerminalSession();
// True once after the terminal was taken again or changed its size: the
// screen must be drawn anew.
bool TerminalNeedsRedraw();
// Writes all of the bytes to the terminal (async-signal-safe).
void WriteToTerminal(const char* data, unsigned long size);
