// Conversions between code page 437 and UTF-8.
#include "platform/devices/cp437_text.h"

#include "platform/devices/cp437.h"

// Maps single characters and whole texts between the two encodings. A UTF-8 text is decoded to
// code points, and each one outside ASCII is found by searching the codes through Cp437ToUnicode,
// so that one mapping serves both directions. The way back encodes the character each code shows.
std::optional<uint8_t> Cp437FromUnicode(char32_t unicode) {
    if (unicode >= 32 && unicode < 127) return static_cast<uint8_t>(unicode);
    for (int c = 1; c < 256; ++c) {
        if (c >= 32 && c < 127) continue;
        if (Cp437ToUnicode(static_cast<uint8_t>(c)) == unicode) return static_cast<uint8_t>(c);
    }
    return std::nullopt;
}

std::string Cp437FromUtf8(std::string_view utf8) {
    std::string codes;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {  // ASCII, control characters included, is the same in both
            codes += static_cast<char>(lead);
            ++i;
            continue;
        }
        size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
        // The mask keeps the lead byte's share of the character: 0x1F, 0x0F or 0x07 for lengths 2,
        // 3 and 4. Bytes E2 98 BA give 2, then 0x98, then 0x263A.
        char32_t unicode = lead & (0x7F >> length);
        size_t used = 1;
        for (; used < length && i + used < utf8.size() && (static_cast<unsigned char>(utf8[i + used]) & 0xC0) == 0x80; ++used)
            unicode = (unicode << 6) | (utf8[i + used] & 0x3F);
        // Passes over only the bytes accepted, so a byte that broke the sequence is read next as a
        // lead of its own.
        i += used;
        if (length < 2 || used != length) continue;
        if (const std::optional<uint8_t> code = Cp437FromUnicode(unicode)) codes += static_cast<char>(*code);
    }
    return codes;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t ShownUnicode(uint8_t code) { return code == 0 ? U' ' : Cp437ToUnicode(code); }

std::string Utf8FromCp437(std::string_view codes) {
    std::string utf8;
    for (char c : codes) AppendUtf8(utf8, ShownUnicode(static_cast<uint8_t>(c)));
    return utf8;
}
