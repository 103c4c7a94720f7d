// What a display sees of the machine (a frame) and gives back (input).
// Emulated state never knows how it is shown.
#pragma once
#include <cstdint>
#include <deque>
#include <span>

#include "platform/glyph_notes.h"
#include "platform/key.h"
#include "platform/screen_mode.h"
#include "platform/vga.h"

class TextScreen;
class Mouse;

// The current mode as colour indices plus palette, ready for any display.
// Text modes are rendered with the font (8 x 16 cells for 25 rows, 8 x 8 for
// 43). For displays that show characters: `text` holds the cells of the text
// modes, `glyphs` the characters drawn into a graphics mode and still on it.
struct Frame {
    ScreenMode mode = ScreenMode::Text25;
    int width = 0, height = 0;
    std::span<const uint8_t> pixels;   // row-major colour indices
    std::span<const Rgb666> palette;
    const TextScreen* text = nullptr;
    std::span<const NotedGlyph> glyphs;
    const Mouse* mouse = nullptr;      // pointer to draw over the frame when visible
};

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
