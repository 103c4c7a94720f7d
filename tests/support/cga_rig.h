// A headless machine in the CGA graphics mode for the map tests, with a
// virtual clock and the shipped data directory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/headless_machine.h"

struct CgaRig {
    // Virtual clock at the given local time ("YYYY-MM-DDTHH:MM:SS"); with a
    // script (lines as in a scripted run), keys and waits come from it and
    // its end throws ScriptStop.
    explicit CgaRig(const std::string& clockStart = "2024-06-15T12:00:00", const std::string& script = "");
    HeadlessMachine machine;
    Graphics& Draw() { return machine.Draw(); }
    // The pixels of the rectangle (x, y, width, height) as rows of colour digits.
    std::vector<std::string> Picture(int x, int y, int width, int height);
    // How many pixels of the screen have the colour.
    int CountColour(int colour);
};
