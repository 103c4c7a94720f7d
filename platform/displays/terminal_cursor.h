// The terminal's own cursor in the cell of the text cursor while a prompt
// waits, shown and hidden with its blink: a terminal shows text screens as
// characters, so the underline drawn into the picture's pixels is not seen.
#pragma once
#include <optional>
#include <string>

#include "platform/devices/text_cursor.h"
#include "platform/displays/text_viewport.h"

class TerminalCursor {
public:
    // After out was given the bytes of a redraw (which move the terminal's
    // cursor as they draw), adds the bytes that hide the cursor, or show it
    // in the terminal cell where the view shows the text cursor's cell.
    void Follow(const std::optional<TextCursor>& cursor, const TextViewport& view, int columns, std::string& out);
    // The terminal may show its cursor anywhere now (taken anew, resized).
    void Forget() { m_visible = true; }

private:
    struct Place {
        int row = 0, column = 0;  // terminal cells, from 0
        bool operator==(const Place&) const = default;
    };
    bool m_visible = false;  // the session starts with the cursor hidden
    Place m_at;
};
