// The terminal's input decoder on any bytes: keys, escape sequences, mouse
// reports and the terminal's answers, read in pieces. Input: one byte giving the piece length
// (1 to 16), then the bytes. The events must not depend on where the reads
// were cut, mouse cells stay within what a terminal can report, and no
// unfinished sequence is kept without bound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/displays/terminal_input.h"

namespace {

bool SameEvents(const std::vector<TerminalEvent>& a, const std::vector<TerminalEvent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].key != b[i].key || a[i].shifted != b[i].shifted ||
            a[i].column != b[i].column || a[i].row != b[i].row || a[i].buttons != b[i].buttons || a[i].answer != b[i].answer)
            return false;
    return true;
}

void CheckEvents(const std::vector<TerminalEvent>& events) {
    for (const TerminalEvent& e : events) {
        if (e.kind == TerminalEvent::Kind::Key) continue;
        if (e.kind == TerminalEvent::Kind::Answer) {
            if (e.answer.size() < 3 || e.answer[0] != '\x1b' || e.answer.size() > TerminalInputDecoder::MaxAnswerBytes) std::abort();
            continue;
        }
        if (e.column < 1 || e.column > MaxTerminalNumber || e.row < 1 || e.row > MaxTerminalNumber) std::abort();
        if (e.buttons < 0 || e.buttons > 3) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t piece = 1 + data[0] % 16;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    TerminalInputDecoder whole;
    std::vector<TerminalEvent> wholeEvents = whole.Decode(bytes, false);
    CheckEvents(wholeEvents);
    for (const TerminalEvent& e : whole.Decode("", true)) wholeEvents.push_back(e);
    if (whole.HasPending()) std::abort();  // a pause ends every sequence

    TerminalInputDecoder split;
    std::vector<TerminalEvent> splitEvents;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        for (const TerminalEvent& e : split.Decode(bytes.substr(at, piece), false)) splitEvents.push_back(e);
        if (split.PendingBytes() > TerminalInputDecoder::MaxAnswerBytes) std::abort();
    }
    for (const TerminalEvent& e : split.Decode("", true)) splitEvents.push_back(e);
    CheckEvents(splitEvents);
    if (!SameEvents(wholeEvents, splitEvents)) std::abort();
    return 0;
}
