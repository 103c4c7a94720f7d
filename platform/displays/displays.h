// The four displays of the virtual PC (see display.h for what they do).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/displays/display.h"
#include "platform/displays/window_placement.h"

// Shows nothing and collects nothing: scripted runs drive the machine instead.
std::unique_ptr<Display> CreateHeadlessDisplay();
// Whether the terminal display shows graphics screens as images where the
// terminal can (sixel, kitty graphics) or always as half blocks.
enum class TerminalImages {
    WhereShown,
    Never
};
// The controlling terminal in raw mode on its alternate screen. Throws
// ProgramError when standard input or output is not a terminal, and with
// status 2, before writing anything, when TERM names no terminal that can
// place the cursor.
std::unique_ptr<Display> CreateTerminalDisplay(TerminalImages images);
// Whether the terminal reports the mouse, as its terminfo description says.
bool TerminalReportsMouse();
// An SDL window titled title, opened where memory remembers it and telling
// memory its placement as it closes. Throws ProgramError when no window can
// be opened.
std::unique_ptr<Display> CreateWindowDisplay(const std::string& title, WindowMemory memory = {});
// Whether a graphical display is named in the environment (DISPLAY, WAYLAND_DISPLAY).
bool GraphicalDisplayNamed();

// The screen served to browsers (web_server.h), on address:port; viewOnly:
// the browsers only watch. Prints the address to open, with its token.
// Throws ProgramError (status 2) when it cannot listen there.
struct WebDisplayOptions {
    std::string programName;
    std::string address;
    uint16_t port = 0;
    bool viewOnly = false;
};
std::unique_ptr<Display> CreateWebDisplay(const WebDisplayOptions& options);
