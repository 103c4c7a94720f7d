// The program run shared by both editions: command-line options, the machine
// with its display, start-up, the loop of screens, and the one place where
// errors end the program.
#pragma once
#include "core/program_state.h"
#include "core/screen.h"

// Returns the process exit status.
int RunProgram(Edition edition, EditionScreens& screens, int argc, char** argv);
