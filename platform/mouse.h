// The mouse driver of the virtual PC (interrupt 33h functions) and the
// interrupt-vector entry that tells whether one is installed. The pointer is
// drawn by the display over the frame, never into display memory, so hiding
// and showing only switch it.
#pragma once
#include <cstdint>

struct MouseState {
    int x = 0, y = 0;      // screen pixels of the current graphics mode
    int buttons = 0;       // bit 0 left, bit 1 right
};

class Mouse {
public:
    // Whether a pointer device is attached (set by the display at start).
    void SetDriverInstalled(bool installed) { m_installed = installed; }
    // Interrupt vector 33h: non-zero when a driver is installed.
    uint32_t InterruptVector() const { return m_installed ? 0xC800'0010u : 0u; }

    int Reset();           // function 0: hides the pointer; returns -1 when installed, 0 otherwise
    void Show();           // function 1
    void Hide();           // function 2
    MouseState Position() const { return m_state; }  // function 3
    void SetPosition(int x, int y);                  // function 4 (clamped to the ranges)
    void SetColumnRange(int minX, int maxX);         // function 7
    void SetRowRange(int minY, int maxY);            // function 8
    void SetPointerShape(int hotX, int hotY, const uint16_t (&masks)[32]);  // function 9
    void SetSpeed(int mickeysX, int mickeysY);       // function 15

    bool Visible() const { return m_visible; }
    int HotX() const { return m_hotX; }
    int HotY() const { return m_hotY; }
    const uint16_t* PointerMasks() const { return m_masks; }  // 16 screen-mask words, 16 cursor-mask words
    // The display reports pointer moves and buttons here (clamped to the ranges).
    void MoveTo(int x, int y);
    void SetButtons(int buttons) { m_state.buttons = buttons; }
    uint64_t Version() const { return m_version; }

private:
    bool m_installed = false;
    bool m_visible = false;
    MouseState m_state;
    int m_minX = 0, m_maxX = 639, m_minY = 0, m_maxY = 199;
    int m_hotX = 0, m_hotY = 0;
    uint16_t m_masks[32] = {};
    uint64_t m_version = 0;
};
