// What a display is shown (a frame, devices/frame.h) and gives back (input).
#pragma once
#include <deque>

#include "platform/devices/frame.h"
#include "platform/devices/key.h"

class Mouse;

class InputQueue {
public:
    void PushKey(Key k) { m_keys.push_back(k); }
    bool HasKey() const { return !m_keys.empty(); }
    Key PopKey() { Key k = m_keys.front(); m_keys.pop_front(); return k; }
    void Clear() { m_keys.clear(); }
    // The user closed the window.
    void RequestClose() { m_closeRequested = true; }
    bool CloseRequested() const { return m_closeRequested; }

private:
    std::deque<Key> m_keys;
    bool m_closeRequested = false;
};

class Display {
public:
    virtual ~Display() = default;
    // Called only when the frame changed since the last call.
    virtual void Present(const Frame& frame) = 0;
    // Gathers keys, pointer moves (into the mouse) and window closing; may
    // block up to maxWaitSeconds waiting for input.
    virtual void CollectInput(InputQueue& input, Mouse& mouse, double maxWaitSeconds) = 0;
    virtual void Beep() {}
    // Puts the terminal or window back as it was (error path, signals).
    virtual void Restore() {}
};
