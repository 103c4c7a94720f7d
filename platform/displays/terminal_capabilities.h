// What the terminal can do, read from its terminfo description (the system's
// ncurses database, as TERM names it): whether it can place the cursor at
// all, its colours, whether it reports the mouse, and whether it has an
// alternate screen for full-screen programs.
#pragma once
#include <string>

#include "platform/devices/result.h"
#include "platform/displays/terminal_colour.h"

struct TerminalCapabilities {
    ColourDepth colours = ColourDepth::Palette8;
    bool mouse = false;            // sends mouse reports (kmous)
    bool alternateScreen = false;  // smcup
    // The codes that make the cursor a steady underline (Ss with 4; the
    // display blinks it) and that put its shape back (Se); empty where the
    // description has none.
    std::string underlineCursor, cursorShapeReset;
};

// For the terminal that term names (TERM; null when unset) and the value of
// COLORTERM (null when unset): 24-bit colour when COLORTERM is "truecolor"
// or "24bit" or the description has 2^24 colours, else 256, 16 or 8 as its
// "colors" says. Refused, naming the other ways to see the program, when
// TERM is unset, names no description, or names one without cursor
// addressing (cup). Never prints and never ends the program.
Result<TerminalCapabilities> TerminalCapabilitiesOf(const char* term, const char* colorTerm);
// The same for this process's TERM and COLORTERM.
Result<TerminalCapabilities> CapabilitiesOfThisTerminal();
