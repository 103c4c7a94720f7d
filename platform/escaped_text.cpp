// Escaping control characters for messages.
#include "platform/escaped_text.h"

#include <cstdint>

namespace {

uint8_t ByteAt(std::string_view text, size_t pos) { return pos < text.size() ? static_cast<uint8_t>(text[pos]) : 0; }

bool IsContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length of the printable UTF-8 sequence of two to four bytes at pos,
// or 0 when the bytes there are no such sequence (broken, overlong, a
// surrogate, beyond U+10FFFF, or a C1 control).
size_t PrintableSequenceLength(std::string_view text, size_t pos) {
    const uint8_t lead = ByteAt(text, pos), second = ByteAt(text, pos + 1);
    size_t length = 0;
    uint8_t secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) secondLow = 0xA0;  // C2 80 to C2 9F are the C1 controls
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (second < secondLow || second > secondHigh) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(ByteAt(text, pos + i))) return 0;
    return length;
}

// The code point of the valid sequence of length bytes at pos.
char32_t CodePointAt(std::string_view text, size_t pos, size_t length) {
    static constexpr uint8_t LeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t codePoint = ByteAt(text, pos) & LeadBits[length];
    for (size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (ByteAt(text, pos + i) & 0x3F);
    return codePoint;
}

// Marks that show nothing, or that move or turn the text after them: the
// zero-width spaces and joiners, the direction marks and overrides, the line
// and paragraph separators, the word joiner and invisible operators, the
// byte-order mark and the annotation marks.
bool IsInvisibleMark(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::string EscapedControls(std::string_view text, LineBreaks lineBreaks) {
    static constexpr char HexDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const uint8_t byte = static_cast<uint8_t>(text[pos]);
        if ((byte >= 0x20 && byte < 0x7F) || (byte == '\n' && lineBreaks == LineBreaks::Keep)) {
            shown += static_cast<char>(byte);
            ++pos;
        } else if (const size_t length = byte >= 0x80 ? PrintableSequenceLength(text, pos) : 0;
                   length > 0 && !IsInvisibleMark(CodePointAt(text, pos, length))) {
            shown += text.substr(pos, length);
            pos += length;
        } else {
            shown += "\\x";
            shown += HexDigits[byte >> 4];
            shown += HexDigits[byte & 0xF];
            ++pos;
        }
    }
    return shown;
}
