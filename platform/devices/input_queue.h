// The input the machine is given, in the order it came: keys, pointer moves
// and buttons, and the closing of the window. A display fills it from the
// user; a headless run's script fills it in the user's place.
#pragma once
#include <deque>

#include "platform/devices/key.h"

class Mouse;

class InputQueue {
public:
    void PushKey(Key k) { m_keys.push_back(k); }
    bool HasKey() const { return !m_keys.empty(); }
    Key PopKey() {
        Key k = m_keys.front();
        m_keys.pop_front();
        return k;
    }
    // The pointer went to screen pixel (x, y) of the current mode.
    void PushPointerMove(int x, int y) { m_pointer.push_back({true, x, y, 0}); }
    // The buttons held from now on: bit 0 left, bit 1 right.
    void PushPointerButtons(int buttons) { m_pointer.push_back({false, 0, 0, buttons}); }
    // Hands the queued pointer reports to the mouse driver, in order.
    void DeliverPointer(Mouse& mouse);
    // The user closed the window (or the terminal went away, or an ending signal came).
    void RequestClose() { m_closeRequested = true; }
    bool CloseRequested() const { return m_closeRequested; }

private:
    struct PointerReport {
        bool move;  // a move to (x, y); otherwise the buttons held
        int x, y, buttons;
    };
    std::deque<Key> m_keys;
    std::deque<PointerReport> m_pointer;
    bool m_closeRequested = false;
};
