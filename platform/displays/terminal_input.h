// Decoding of what a terminal sends: characters (UTF-8, as code page 437),
// the escape sequences of the cursor and paging keys, mouse reports: SGR
// ("ESC [ < b ; column ; row M|m") and, from terminals that know no other,
// the X10 form ("ESC [ M" and three bytes, each a number plus 32); the
// terminal's answers to queries (device attributes, window sizes, graphics
// replies) come apart.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/key.h"

struct TerminalEvent {
    enum class Kind {
        Key,
        Mouse,
        WheelUp,
        WheelDown,
        Answer
    };
    Kind kind = Kind::Key;
    Key key;
    bool shifted = false;     // Key: a cursor or paging key with Shift held
    int column = 0, row = 0;  // Mouse and wheel: the cell, from 1 to MaxTerminalNumber
    int buttons = 0;          // Mouse: bit 0 left, bit 1 right, held after the report
    std::string answer{};     // Answer: the whole sequence as it came
};

// The largest number a report may carry; a sequence with a larger one (or a
// sign, or too many digits) is dropped whole, so no sum over these overflows.
inline constexpr int MaxTerminalNumber = 65535;

class TerminalInputDecoder {
public:
    // Takes the bytes read and returns the events complete in what has come
    // so far. An ESC with nothing after it may be the start of a sequence: it
    // is kept until more bytes come, or until inputPaused says that none came
    // for a moment, and then it is the Escape key.
    std::vector<TerminalEvent> Decode(const std::string& bytes, bool inputPaused);
    bool HasPending() const { return !m_pending.empty(); }
    size_t PendingBytes() const { return m_pending.size(); }
    // An escape sequence still unfinished after this many bytes is dropped.
    static constexpr size_t MaxPendingBytes = 64;
    // A terminal's answer string ("ESC _ ... ST", "ESC P ... ST") may be longer.
    static constexpr size_t MaxAnswerBytes = 512;

private:
    // Decodes one event at the start of m_pending; returns the bytes used, 0 when incomplete.
    size_t DecodeOne(bool inputPaused, std::vector<TerminalEvent>& events);
    size_t DecodeEscape(bool inputPaused, std::vector<TerminalEvent>& events);
    size_t DecodeAnswerString(bool inputPaused, std::vector<TerminalEvent>& events);
    size_t DecodeUtf8(std::vector<TerminalEvent>& events);
    void DecodeMouse(std::string_view numbers, bool pressed, std::vector<TerminalEvent>& events);
    size_t DecodeX10Mouse(bool inputPaused, std::vector<TerminalEvent>& events);
    // One report: the button code (bits 0-1 the button, 32 a move, 64 the
    // wheel), the cell, and whether a button went down (an X10 release,
    // button code 3, lets go of all of them).
    void PushMouse(int code, int column, int row, bool pressed, std::vector<TerminalEvent>& events);

    std::string m_pending;
    int m_buttons = 0;
};
