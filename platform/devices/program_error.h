// The one error type that ends the program: thrown deep inside, caught once
// in apps/, which restores the display and exits with the error's status:
// 1 when a file or device fails, 2 when what the command line asks for
// cannot be had (a window where no display can be opened).
#pragma once
#include <stdexcept>
#include <string>

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message, int exitStatus = 1)
        : std::runtime_error(message), m_exitStatus(exitStatus) {}
    int ExitStatus() const { return m_exitStatus; }

private:
    int m_exitStatus;
};
