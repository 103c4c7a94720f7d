// Screens not built yet answer with a beep. Each block goes when its screen lands.
#include "platform/machine.h"
#include "screens/screen_calls.h"

// --- solunar month
void ShowSolunar(Machine& machine, ProgramState&) { machine.Beep(); }
