// Terminal input: characters, key escape sequences and SGR mouse reports.
#include "platform/displays/terminal_input.h"

#include <algorithm>
#include <optional>

#include "platform/devices/cp437_text.h"

namespace {

// Turns the bytes read from a terminal into key, mouse and wheel events. Decode appends them to
// m_pending and lets DecodeOne take one item at a time from the front, passing ESC to DecodeEscape
// and bytes from 0x80 up to DecodeUtf8. The decoders return how many bytes to remove, where 0
// means wait for more, so a sequence split over two reads still decodes. A pause in the input
// settles what is unfinished. m_buttons carries the held buttons from one mouse report to the
// next.
constexpr char Esc = '\x1b';

// The cursor and paging keys of "ESC [ ... letter" and "ESC O letter".
std::optional<Key> KeyOfFinalLetter(char letter) {
    switch (letter) {
    case 'A': return Key::Scan(Scan::Up);
    case 'B': return Key::Scan(Scan::Down);
    case 'C': return Key::Scan(Scan::Right);
    case 'D': return Key::Scan(Scan::Left);
    case 'H': return Key::Scan(Scan::Home);
    case 'F': return Key::Scan(Scan::End);
    default: return std::nullopt;
    }
}

// The keys of "ESC [ number ~".
std::optional<Key> KeyOfTildeNumber(int number) {
    switch (number) {
    case 1:
    case 7: return Key::Scan(Scan::Home);
    case 4:
    case 8: return Key::Scan(Scan::End);
    case 5: return Key::Scan(Scan::PgUp);
    case 6: return Key::Scan(Scan::PgDn);
    default: return std::nullopt;
    }
}

// The numbers of a parameter text "12;3;4" (missing ones are 0); nothing
// when a part is not plain digits or exceeds MaxTerminalNumber.
std::optional<std::vector<int>> Parameters(std::string_view text) {
    // Starting with one 0 makes an empty text give {0}, and "5;" give {5, 0}.
    std::vector<int> numbers{0};
    for (char c : text) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9') {
            int& value = numbers.back();
            value = value * 10 + (c - '0');  // at most 10 x 65535 + 9: no overflow
            if (value > MaxTerminalNumber) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return numbers;
}

// Modifier parameter 2 of "ESC [ 1 ; 2 A" and "ESC [ 5 ; 2 ~" is Shift alone.
constexpr int ShiftModifier = 2;

}  // namespace

std::vector<TerminalEvent> TerminalInputDecoder::Decode(const std::string& bytes, bool inputPaused) {
    m_pending += bytes;
    std::vector<TerminalEvent> events;
    while (!m_pending.empty()) {
        size_t used = DecodeOne(inputPaused, events);
        if (used == 0) break;
        // Bytes can be used up without an event, as for an unknown sequence.
        m_pending.erase(0, used);
    }
    return events;
}

size_t TerminalInputDecoder::DecodeOne(bool inputPaused, std::vector<TerminalEvent>& events) {
    unsigned char c = static_cast<unsigned char>(m_pending[0]);
    if (c == Esc) return DecodeEscape(inputPaused, events);
    if (c >= 0x80) {
        size_t used = DecodeUtf8(events);
        // A broken or unfinished character is dropped once no more bytes come.
        return used == 0 && inputPaused ? 1 : used;
    }
    uint8_t code = c;
    if (c == 0x7F) code = Ascii::Backspace;
    if (c == '\n') code = Ascii::Enter;
    events.push_back({TerminalEvent::Kind::Key, Key::Char(code)});
    return 1;
}

size_t TerminalInputDecoder::DecodeEscape(bool inputPaused, std::vector<TerminalEvent>& events) {
    const std::string& p = m_pending;
    auto escapeKey = [&] {
        events.push_back({TerminalEvent::Kind::Key, Key::Char(Ascii::Escape)});
        return size_t{1};
    };
    if (p.size() == 1) return inputPaused ? escapeKey() : 0;
    if (p[1] == 'O') {
        if (p.size() == 2) return inputPaused ? escapeKey() : 0;
        if (const std::optional<Key> key = KeyOfFinalLetter(p[2])) events.push_back({TerminalEvent::Kind::Key, *key});
        return 3;
    }
    if (p[1] == '_' || p[1] == 'P') return DecodeAnswerString(inputPaused, events);
    if (p[1] != '[') return escapeKey();  // Escape, then whatever was typed after it
    if (p.size() > 2 && p[2] == 'M') return DecodeX10Mouse(inputPaused, events);
    const size_t scanned = std::min(p.size(), MaxPendingBytes);
    size_t final = 2;
    while (final < scanned && !(p[final] >= 0x40 && p[final] <= 0x7E)) ++final;
    if (final == scanned) {
        if (scanned == MaxPendingBytes) return MaxPendingBytes;  // no terminal sends this: drop it
        return inputPaused ? escapeKey() : 0;
    }
    std::string_view body(p.data() + 2, final - 2);
    char letter = p[final];
    if (!body.empty() && body[0] == '<') {
        if (letter == 'M' || letter == 'm') DecodeMouse(body.substr(1), letter == 'M', events);
        return final + 1;
    }
    // The answers to the device-attribute, graphics-attribute and window-size queries.
    if (((letter == 'c' || letter == 'S') && body.starts_with('?')) || letter == 't') {
        TerminalEvent event;
        event.kind = TerminalEvent::Kind::Answer;
        event.answer = p.substr(0, final + 1);
        events.push_back(event);
        return final + 1;
    }
    std::optional<std::vector<int>> n = Parameters(body);
    if (!n) return final + 1;
    if (const std::optional<Key> key = letter == '~' ? KeyOfTildeNumber((*n)[0]) : KeyOfFinalLetter(letter)) {
        TerminalEvent event;
        event.key = *key;
        event.shifted = n->size() == 2 && (*n)[1] == ShiftModifier;
        events.push_back(event);
    }
    return final + 1;
}

// "ESC _ ... ST" and "ESC P ... ST" (ST is ESC and a backslash): a
// terminal's answer, never a key.
// Alt with _ or P typed alone is the Escape key and the character once no
// more bytes come.
size_t TerminalInputDecoder::DecodeAnswerString(bool inputPaused, std::vector<TerminalEvent>& events) {
    const std::string& p = m_pending;
    const size_t end = p.find("\x1b\\", 2);
    if (end == std::string::npos || end + 2 > MaxAnswerBytes) {
        if (p.size() >= MaxAnswerBytes) return MaxAnswerBytes;  // no terminal answers this: drop it
        if (!inputPaused) return 0;
        events.push_back({TerminalEvent::Kind::Key, Key::Char(Ascii::Escape)});
        return 1;
    }
    TerminalEvent event;
    event.kind = TerminalEvent::Kind::Answer;
    event.answer = p.substr(0, end + 2);
    events.push_back(event);
    return end + 2;
}

void TerminalInputDecoder::DecodeMouse(std::string_view numbers, bool pressed, std::vector<TerminalEvent>& events) {
    std::optional<std::vector<int>> n = Parameters(numbers);
    if (!n || n->size() != 3 || (*n)[1] < 1 || (*n)[2] < 1) return;
    PushMouse((*n)[0], (*n)[1], (*n)[2], pressed, events);
}

// "ESC [ M" and three bytes: the button code, the column and the row, each plus 32.
size_t TerminalInputDecoder::DecodeX10Mouse(bool inputPaused, std::vector<TerminalEvent>& events) {
    constexpr size_t Length = 6;
    constexpr int Offset = 32;
    if (m_pending.size() < Length) return inputPaused ? m_pending.size() : 0;  // cut short: dropped
    const auto number = [&](size_t i) { return static_cast<unsigned char>(m_pending[i]) - Offset; };
    const int code = number(3), column = number(4), row = number(5);
    if (code >= 0 && column >= 1 && row >= 1) PushMouse(code, column, row, (code & 3) != 3, events);
    return Length;
}

void TerminalInputDecoder::PushMouse(int code, int column, int row, bool pressed, std::vector<TerminalEvent>& events) {
    TerminalEvent event;
    event.kind = TerminalEvent::Kind::Mouse;
    event.column = column;
    event.row = row;
    bool motion = code & 32, wheel = code & 64;
    if (wheel) {
        if (!pressed || (code & 3) > 1) return;  // only up (64) and down (65) scroll
        event.kind = (code & 1) ? TerminalEvent::Kind::WheelDown : TerminalEvent::Kind::WheelUp;
    } else if (!motion) {
        const int button = code & 3;  // 0 left, 1 middle, 2 right, 3 an X10 release of whichever
        const int bit = button == 0 ? 1 : (button == 2 ? 2 : 0);
        if (pressed) m_buttons |= bit;
        else m_buttons &= button == 3 ? 0 : ~bit;
    }
    event.buttons = m_buttons;
    events.push_back(event);
}

size_t TerminalInputDecoder::DecodeUtf8(std::vector<TerminalEvent>& events) {
    unsigned char lead = static_cast<unsigned char>(m_pending[0]);
    size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 0));
    if (length == 0) return 1;  // a stray continuation byte
    if (m_pending.size() < length) return 0;
    char32_t unicode = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(m_pending[i]);
        if ((next & 0xC0) != 0x80) return i;  // broken: drop what came so far
        unicode = (unicode << 6) | (next & 0x3F);
    }
    if (const std::optional<uint8_t> code = Cp437FromUnicode(unicode))
        events.push_back({TerminalEvent::Kind::Key, Key::Char(*code)});
    return length;
}
