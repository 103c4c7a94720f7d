// The framed notice shown when the user quits.
#pragma once

class Machine;

// Switches to the 80 x 25 text screen and draws the exit screen; returns at
// once (the quit sequence waits for the key).
void ExitScreen(Machine& machine);
