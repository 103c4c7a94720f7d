// Whole-screen pictures kept as four plane files (base.BLU, .GRN, .RED, .INT:
// planes 0 to 3, each a memory image of 38,400 bytes) among the program's
// scratch files, moved through the Map Mask and Read Map Select registers.
#pragma once
#include <string_view>

class Machine;

// Writes the four plane files of the screen; leaves Read Map Select at 0.
void SavePlanes(Machine& machine, std::string_view base);
// Loads the four plane files into their planes, writing the scratch file
// between them; leaves Map Mask at 8 and Read Map Select at 3.
void LoadPlanes(Machine& machine, std::string_view base);
// One step of LoadPlanes: the file of plane (0-3), then, below plane 3, the
// scratch file with the first byte of the next plane.
void LoadPlane(Machine& machine, std::string_view base, int plane);
// Selects plane 0 for reading and writes TEMP.DUM with the first byte of
// display memory.
void WriteScratchByte(Machine& machine);
