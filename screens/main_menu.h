// The main menu: the present-settings box and one key to the next screen.
#pragma once
#include "core/screen.h"

// Whether the menu reads the clock before it shows the box.
enum class MenuClock {
    ReadNow,
    LastRead
};

// Draws the main menu and waits for one of its keys.
NextScreen MainMenu(Machine& machine, ProgramState& state, MenuClock clock);
