// Builds the embedded code-page-437 fonts from gzip'd PSF1 console fonts: for
// every code 1-255 the glyph of its Unicode character from the first source
// that has it (code 0 stays blank). A source is either a font with a Unicode
// table, or "cp865:FILE", a font without one whose glyphs stand in code-page-865
// order. A code that no source covers fails the build.
//
// Usage: fontgen OUT.cpp SOURCE... -- SOURCE...   (8 x 16 sources, then 8 x 8)
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/devices/cp437.h"

namespace {

struct FontSource {
    std::string file;
    int rows = 0;
    std::vector<uint8_t> glyphs;               // rows bytes per glyph
    std::map<char32_t, int> glyphOfCharacter;  // Unicode -> glyph number
};

std::vector<uint8_t> ReadGzip(const std::string& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    if (!in) throw std::runtime_error(file + ": cannot open");
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    int n;
    while ((n = gzread(in, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    gzclose(in);
    if (n < 0) throw std::runtime_error(file + ": not readable as gzip");
    return bytes;
}

// Code page 865 is code page 437 with three Nordic letters in place of cent,
// yen and the right guillemet.
char32_t Cp865ToUnicode(int code) {
    switch (code) {
    case 0x9B: return 0x00F8;
    case 0x9D: return 0x00D8;
    case 0xAF: return 0x00A4;
    default: return Cp437ToUnicode(static_cast<uint8_t>(code));
    }
}

FontSource LoadPsf1(const std::string& source) {
    const std::string prefix = "cp865:";
    const bool positional = source.rfind(prefix, 0) == 0;
    FontSource font;
    font.file = positional ? source.substr(prefix.size()) : source;
    const std::vector<uint8_t> data = ReadGzip(font.file);
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04)
        throw std::runtime_error(font.file + ": not a PSF1 font");
    const int mode = data[2];
    font.rows = data[3];
    const int count = (mode & 1) ? 512 : 256;
    const size_t glyphBytes = static_cast<size_t>(count) * font.rows;
    if (data.size() < 4 + glyphBytes) throw std::runtime_error(font.file + ": truncated glyphs");
    font.glyphs.assign(data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(glyphBytes));

    if (positional) {
        for (int code = 1; code < 256; ++code) font.glyphOfCharacter.emplace(Cp865ToUnicode(code), code);
        return font;
    }
    if (!(mode & 6)) throw std::runtime_error(font.file + ": no Unicode table");
    // Per glyph: 16-bit characters, 0xFFFE starting sequences (skipped), 0xFFFF ending the glyph.
    size_t pos = 4 + glyphBytes;
    for (int glyph = 0; glyph < count; ++glyph) {
        bool inSequence = false;
        for (;;) {
            if (pos + 2 > data.size()) throw std::runtime_error(font.file + ": truncated Unicode table");
            const char32_t unit = data[pos] | (data[pos + 1] << 8);
            pos += 2;
            if (unit == 0xFFFF) break;
            if (unit == 0xFFFE) inSequence = true;
            else if (!inSequence) font.glyphOfCharacter.emplace(unit, glyph);
        }
    }
    return font;
}

// The 256 glyphs of one size, rows bytes each.
std::vector<uint8_t> BuildFont(const std::vector<FontSource>& sources, int rows) {
    std::vector<uint8_t> out(256 * static_cast<size_t>(rows), 0);
    for (const FontSource& s : sources)
        if (s.rows != rows)
            throw std::runtime_error(s.file + ": " + std::to_string(s.rows) + " rows, expected " +
                                     std::to_string(rows));
    for (int code = 1; code < 256; ++code) {
        const char32_t character = Cp437ToUnicode(static_cast<uint8_t>(code));
        std::optional<int> glyph;
        const FontSource* from = nullptr;
        for (const FontSource& s : sources) {
            auto it = s.glyphOfCharacter.find(character);
            if (it != s.glyphOfCharacter.end()) {
                glyph = it->second;
                from = &s;
                break;
            }
        }
        if (!glyph) {
            char message[64];
            std::snprintf(message, sizeof message, "no source has code %d (U+%04X)", code,
                          static_cast<unsigned>(character));
            throw std::runtime_error(message);
        }
        for (int r = 0; r < rows; ++r)
            out[static_cast<size_t>(code * rows + r)] = from->glyphs[static_cast<size_t>(*glyph * rows + r)];
    }
    return out;
}

void WriteTable(std::ofstream& out, const char* function, const std::vector<uint8_t>& bytes, int rows) {
    out << "std::span<const uint8_t, " << bytes.size() << "> " << function << "() {\n"
        << "    static constexpr uint8_t rows[" << bytes.size() << "] = {\n";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % static_cast<size_t>(rows) == 0) out << "        ";
        out << static_cast<int>(bytes[i]) << ",";
        out << (i % static_cast<size_t>(rows) == static_cast<size_t>(rows - 1) ? "\n" : " ");
    }
    out << "    };\n    return std::span<const uint8_t, " << bytes.size() << ">(rows);\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 5) throw std::runtime_error("usage: fontgen OUT.cpp SOURCE... -- SOURCE...");
        std::vector<FontSource> sources16, sources8;
        bool second = false;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--") second = true;
            else (second ? sources8 : sources16).push_back(LoadPsf1(arg));
        }
        const std::vector<uint8_t> font16 = BuildFont(sources16, 16);
        const std::vector<uint8_t> font8 = BuildFont(sources8, 8);
        std::ofstream out(argv[1]);
        out << "// Generated by tools/fontgen.cpp from Debian console fonts; do not edit.\n"
            << "#include \"platform/devices/font_data.h\"\n\n";
        WriteTable(out, "FontRows8x16", font16, 16);
        WriteTable(out, "FontRows8x8", font8, 8);
        if (!out) throw std::runtime_error(std::string(argv[1]) + ": cannot write");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
