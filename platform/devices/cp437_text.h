// Text between code page 437 (the screen's characters) and UTF-8 (terminals,
// windows' text input, script files).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code of a Unicode character; nothing when code page 437 has none.
// Codes 1-31 and 127 stand for their symbols (U+263A ...), so control
// characters have none.
std::optional<uint8_t> Cp437FromUnicode(char32_t unicode);
// The characters of a UTF-8 text that code page 437 has, in order; others
// (and broken sequences) are left out.
std::string Cp437FromUtf8(std::string_view utf8);
// The character a screen cell shows: code 0 is a blank.
char32_t ShownUnicode(uint8_t code);
// The UTF-8 of a text of code page 437 characters, as ShownUnicode shows them.
std::string Utf8FromCp437(std::string_view codes);
void AppendUtf8(std::string& out, char32_t unicode);
