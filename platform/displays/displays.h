// The three displays of the virtual PC (see display.h for what they do).
#pragma once
#include <memory>
#include <string>

#include "platform/displays/display.h"

// Shows nothing and collects nothing: scripted runs drive the machine instead.
std::unique_ptr<Display> CreateHeadlessDisplay();
// The controlling terminal in raw mode on its alternate screen. Throws
// ProgramError when standard input or output is not a terminal.
std::unique_ptr<Display> CreateTerminalDisplay();
// Whether the terminal is expected to report the mouse (xterm-style terminals).
bool TerminalReportsMouse();
// A window titled title: on an X11 server through Xlib alone, elsewhere (or
// when SDL_VIDEODRIVER names one of SDL's drivers) through SDL. Throws
// ProgramError when no window can be opened.
std::unique_ptr<Display> CreateWindowDisplay(const std::string& title);
// The X11 window, or nothing when no X11 server can be reached (DISPLAY) or
// its screen is not 24-bit true colour.
std::unique_ptr<Display> CreateX11WindowDisplay(const std::string& title);
// Whether a graphical display is named in the environment (DISPLAY, WAYLAND_DISPLAY).
bool GraphicalDisplayNamed();
