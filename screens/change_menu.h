// The change menu: reads the clock, shows the present-settings box, and runs
// the entry screens; every accepted change is saved before the menu returns.
#pragma once
#include "core/screen.h"

NextScreen ChangeMenu(Machine& machine, ProgramState& state, EditionScreens& edition);
