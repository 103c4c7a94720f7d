// The mouse driver of the virtual PC (interrupt 33h functions) and the
// interrupt-vector entry that tells whether one is installed. The pointer is
// drawn by the display over the frame, never into display memory, so hiding
// and showing only switch it.
#pragma once
#include <cstdint>

struct MouseState {
    int x = 0, y = 0;  // screen pixels of the current graphics mode
    int buttons = 0;   // bit 0 left, bit 1 right
};

class Mouse {
public:
    // Whether a pointer device is attached (set by the display at start).
    void SetDriverInstalled(bool installed) { m_installed = installed; }
    // Interrupt vector 33h: non-zero when a driver is installed.
    uint32_t InterruptVector() const { return m_installed ? 0xC800'0010u : 0u; }
    // The first byte of code at the vector's address: a bare interrupt return
    // (0xCF) stands there when no driver has taken the vector.
    uint8_t ByteAtVector() const { return m_installed ? 0xEB : 0xCF; }
    // Function 0: hides the pointer, centres it, restores the ranges of the
    // whole 640 x 480 screen and the default speed; returns -1 when installed, 0 otherwise
    // (then nothing changes).
    int Reset();
    // Functions 1 and 2 keep the driver's counter: each hide needs a show
    // before the pointer appears, and shows beyond that change nothing.
    void Show();
    void Hide();
    MouseState Position() const { return m_state; }  // function 3
    void SetPosition(int x, int y);                  // function 4 (clamped to the ranges)
    void SetColumnRange(int minX, int maxX);         // function 7 (either order)
    void SetRowRange(int minY, int maxY);            // function 8 (either order)
    // Function 9: 16 screen-mask words, then 16 pointer-mask words, one a row
    // from the top, bit 15 the leftmost pixel.
    void SetPointerShape(int hotX, int hotY, const uint16_t (&masks)[32]);
    void SetSpeed(int mickeysX, int mickeysY);  // function 15, mickeys per 8 pixels

    bool Visible() const { return m_installed && m_showCount == 0; }
    int HotX() const { return m_hotX; }
    int HotY() const { return m_hotY; }
    const uint16_t* PointerMasks() const { return m_masks; }  // 16 screen-mask words, 16 cursor-mask words
    int MickeysX() const { return m_mickeysX; }
    int MickeysY() const { return m_mickeysY; }
    // The pointer moves and buttons that a display or a script reported,
    // delivered by the input queue (moves clamped to the ranges).
    void MoveTo(int x, int y);
    void SetButtons(int buttons) { m_state.buttons = buttons; }
    uint64_t Version() const { return m_version; }

private:
    bool m_installed = false;
    int m_showCount = -1;  // visible at 0
    MouseState m_state{320, 240};
    static constexpr int ScreenWidth = 640, ScreenHeight = 480;
    int m_minX = 0, m_maxX = 639, m_minY = 0, m_maxY = 479;
    int m_hotX = 0, m_hotY = 0;
    uint16_t m_masks[32] = {};
    int m_mickeysX = 8, m_mickeysY = 16;
    uint64_t m_version = 0;
};
