// What drives a headless machine in place of its user and a running clock (a
// script): at the program's idle points it feeds the input queue that the
// displays feed, moves the virtual clock, and may look at the screen. The
// machine knows a driver only through this interface.
#pragma once
#include <functional>
#include <string>

#include "platform/devices/frame.h"
#include "platform/devices/input_queue.h"
#include "platform/devices/pc_clock.h"

class TextScreen;

// Thrown when a headless script ends (status 0), has a bad line (2) or an
// `expect` fails (3). The program stops at once, without saving.
struct ScriptStop {
    int status = 0;
    std::string message;
};

// What a driver may look at on its turn: the text screen's characters, and
// the frame as shown now (rendered only when asked, text modes with the font).
struct ScreenView {
    const TextScreen& text;
    std::function<Frame()> frame;
};

class InputDriver {
public:
    virtual ~InputDriver() = default;
    // Called at every idle point of the program: sleepSeconds > 0 when the
    // program sleeps that long, 0 when it waits for input or polls idly.
    virtual void AtIdlePoint(InputQueue& input, PcClock& clock, const ScreenView& screen, double sleepSeconds) = 0;
    // Called when the program ends by itself (quit).
    virtual void CheckFinished() const = 0;
};
