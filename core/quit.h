// The ways the program ends on purpose: the quit sequence (Q in a menu) and
// the clean-up when the window is closed, the terminal goes away or SIGINT,
// SIGTERM or SIGHUP asks the program to end.
#pragma once

class Machine;
struct ProgramState;

// Draws the exit screen and returns at once (screens/ provides it).
using ExitScreenDrawer = void (*)(Machine& machine);

// The quit sequence. VGA: save what the user changed (SaveSettings), reset
// the mouse driver when there is one, show the exit screen until a key, leave
// a cleared text screen in colour 7 on 0 and delete the map's scratch files. CGA: exit screen, key,
// cleared text screen. The caller then ends the program with status 0.
void QuitProgram(Machine& machine, ProgramState& state, ExitScreenDrawer exitScreen);
// Deletes the VGA map's scratch files: its prepared planes, day-mask planes
// and one-byte scratch file.
void DeleteScratchFiles(Machine& machine);
// The window was closed (or the like, above): VGA saves what the user
// changed and deletes the scratch files, as the quit sequence does, without
// the exit screen.
void CloseProgram(Machine& machine, ProgramState& state);
