// Decoding of what a terminal sends: characters (UTF-8, as code page 437),
// the escape sequences of the cursor and paging keys, and xterm SGR mouse
// reports ("ESC [ < b ; column ; row M|m").
#pragma once
#include <string>
#include <vector>

#include "platform/key.h"

struct TerminalEvent {
    enum class Kind { Key, Mouse };
    Kind kind = Kind::Key;
    Key key;
    int column = 0, row = 0;  // Mouse: the cell, from 1
    int buttons = 0;          // Mouse: bit 0 left, bit 1 right, held after the report
};

class TerminalInputDecoder {
public:
    // Takes the bytes read and returns the events complete in what has come
    // so far. An ESC with nothing after it may be the start of a sequence: it
    // is kept until more bytes come, or until inputPaused says that none came
    // for a moment, and then it is the Escape key.
    std::vector<TerminalEvent> Decode(const std::string& bytes, bool inputPaused);
    bool HasPending() const { return !m_pending.empty(); }

private:
    // Decodes one event at the start of m_pending; returns the bytes used, 0 when incomplete.
    size_t DecodeOne(bool inputPaused, std::vector<TerminalEvent>& events);
    size_t DecodeEscape(bool inputPaused, std::vector<TerminalEvent>& events);
    size_t DecodeUtf8(std::vector<TerminalEvent>& events);

    std::string m_pending;
    int m_buttons = 0;
};
