// The mouse driver functions: pointer visibility counter, position kept
// inside the column and row ranges, pointer shape and speed.
#include "platform/devices/mouse.h"

#include <algorithm>
#include <iterator>
#include <utility>

int Mouse::Reset() {
    if (!m_installed) return 0;
    // Buttons, pointer shape and hot spot keep their values through a reset.
    m_showCount = -1;
    m_minX = 0;
    m_maxX = ScreenWidth - 1;
    m_minY = 0;
    m_maxY = ScreenHeight - 1;
    m_state.x = ScreenWidth / 2;
    m_state.y = ScreenHeight / 2;
    m_mickeysX = 8;
    m_mickeysY = 16;
    ++m_version;
    return -1;
}

void Mouse::Show() {
    // The counter stops at 0, so surplus shows are not saved up: after a reset, Show, Show, Hide
    // goes -1, 0, 0, -1 and leaves the pointer hidden.
    if (m_showCount < 0) ++m_showCount;
    ++m_version;
}

void Mouse::Hide() {
    --m_showCount;
    ++m_version;
}

void Mouse::SetPosition(int x, int y) { MoveTo(x, y); }

void Mouse::SetColumnRange(int minX, int maxX) {
    // std::clamp in MoveTo requires the lower bound not to exceed the upper.
    if (minX > maxX) std::swap(minX, maxX);
    m_minX = minX;
    m_maxX = maxX;
    // Pulls the pointer into the new range at once: at x 320, a range of 0 to 100 puts it at 100.
    MoveTo(m_state.x, m_state.y);
}

void Mouse::SetRowRange(int minY, int maxY) {
    if (minY > maxY) std::swap(minY, maxY);
    m_minY = minY;
    m_maxY = maxY;
    MoveTo(m_state.x, m_state.y);
}

void Mouse::SetPointerShape(int hotX, int hotY, const uint16_t (&masks)[32]) {
    m_hotX = hotX;
    m_hotY = hotY;
    std::copy(std::begin(masks), std::end(masks), m_masks);
    ++m_version;
}

void Mouse::SetSpeed(int mickeysX, int mickeysY) {
    // Zero and negative speeds are stored as 1.
    m_mickeysX = std::max(mickeysX, 1);
    m_mickeysY = std::max(mickeysY, 1);
}

// Program calls and queued pointer reports both end here, so the ranges bind them alike; the
// version rises even when the position stays the same.
void Mouse::MoveTo(int x, int y) {
    m_state.x = std::clamp(x, m_minX, m_maxX);
    m_state.y = std::clamp(y, m_minY, m_maxY);
    ++m_version;
}
