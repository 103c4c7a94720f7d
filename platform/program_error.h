// The one error type that ends the program: thrown deep inside, caught once
// in apps/, which restores the display and exits with status 1.
#pragma once
#include <stdexcept>
#include <string>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
};
