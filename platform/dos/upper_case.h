// Upper case as DOS compares file names and commands: the ASCII letters
// a-z only, every other byte as it is.
#pragma once
#include <string>
#include <string_view>

constexpr char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperCase(c);
    return upper;
}
