// The terminal's answers about its graphics: device attributes, the kitty
// query image's reply and the window sizes in pixels.
#include "platform/displays/terminal_graphics_probe.h"

#include <charconv>
#include <vector>

namespace {

// The primary device attribute of sixel graphics.
constexpr int SixelAttribute = 4;
// The answers of "ESC [ 16 t" and "ESC [ 14 t" start with these.
constexpr int CellSizeAnswer = 6, TextAreaSizeAnswer = 4;
// "ESC [ ? 2 ; 0 ; width ; height S": the largest sixel image, read without error.
constexpr int SixelGeometryItem = 2, GraphicsAttributeRead = 0;

// The numbers of "1;22;4"; nothing unless all are plain numbers.
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || value < 0) return {};
        numbers.push_back(value);
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        if (text.empty()) return numbers;
        if (text[0] != ';') return {};
        text.remove_prefix(1);
    }
}

bool Enclosed(std::string_view text, std::string_view start, std::string_view end) {
    return text.size() >= start.size() + end.size() && text.starts_with(start) && text.ends_with(end);
}

std::string_view Inside(std::string_view text, std::string_view start, std::string_view end) {
    return text.substr(start.size(), text.size() - start.size() - end.size());
}

}  // namespace

std::string_view TerminalGraphicsQuery() {
    return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
           "\x1b[16t\x1b[14t"
           "\x1b[?2;1S"
           "\x1b[c";
}

void TerminalGraphicsProbe::TakeAnswer(std::string_view answer) {
    if (Enclosed(answer, "\x1b[?", "c")) {
        for (int attribute : Numbers(Inside(answer, "\x1b[?", "c")))
            if (attribute == SixelAttribute) m_sixel = true;
        m_answered = true;
    } else if (Enclosed(answer, "\x1b[?", "S")) {
        const std::vector<int> n = Numbers(Inside(answer, "\x1b[?", "S"));
        if (n.size() == 4 && n[0] == SixelGeometryItem && n[1] == GraphicsAttributeRead) m_largestSixelWidth = n[2];
    } else if (Enclosed(answer, "\x1b_G", "\x1b\\")) {
        // "i=31;OK", or "i=31;ENOTSUPPORTED:..." from a terminal that reads the protocol but cannot show it.
        const std::string_view reply = Inside(answer, "\x1b_G", "\x1b\\");
        const size_t semicolon = reply.find(';');
        if (semicolon != std::string_view::npos && reply.substr(0, semicolon) == "i=31" && reply.substr(semicolon + 1) == "OK")
            m_kitty = true;
    } else if (Enclosed(answer, "\x1b[", "t")) {
        const std::vector<int> n = Numbers(Inside(answer, "\x1b[", "t"));
        if (n.size() != 3) return;
        if (n[0] == CellSizeAnswer) m_cell = {n[2], n[1]};
        if (n[0] == TextAreaSizeAnswer) m_areaWidth = n[2], m_areaHeight = n[1];
    }
}

TerminalGraphics TerminalGraphicsProbe::Graphics() const {
    if (!m_answered) return TerminalGraphics::None;
    if (m_kitty) return TerminalGraphics::Kitty;
    return m_sixel ? TerminalGraphics::Sixel : TerminalGraphics::None;
}

CellPixels TerminalGraphicsProbe::Cell(int columns, int rows) const {
    if (m_cell.Known()) return m_cell;
    if (columns > 0 && rows > 0) return {m_areaWidth / columns, m_areaHeight / rows};
    return {};
}
