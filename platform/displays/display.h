// What a display is shown (a frame, devices/frame.h) and gives back (input).
#pragma once
#include "platform/devices/frame.h"
#include "platform/devices/input_queue.h"

class Display {
public:
    virtual ~Display() = default;
    // Called only when the frame changed since the last call.
    virtual void Present(const Frame& frame) = 0;
    // Queues keys, pointer moves and buttons, and window closing; may
    // block up to maxWaitSeconds waiting for input.
    virtual void CollectInput(InputQueue& input, double maxWaitSeconds) = 0;
    virtual void Beep() {}
    // Puts the terminal or window back as it was (error path, signals).
    virtual void Restore() {}
};
