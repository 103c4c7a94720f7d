// Small helpers of the file tests: whole files written and read back, and
// the message of the error path an action takes.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/devices/program_error.h"

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The ProgramError message of action, or "(no error)".
template <typename F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const ProgramError& e) {
        return e.what();
    }
    return "(no error)";
}
