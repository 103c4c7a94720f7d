// The main menu: the present-settings box and one key to the next screen.
#pragma once
#include <string_view>

#include "screens/screen.h"

// Whether the menu reads the clock before it shows the box.
enum class MenuClock { ReadNow, LastRead };

// Draws the main menu and waits for one of its keys. A notice, when given,
// stands on row 24 below the prompt.
NextScreen MainMenu(Machine& machine, ProgramState& state, MenuClock clock, std::string_view notice = {});
