// Standard error sent nowhere for the length of a library call.
#include "platform/displays/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Redirects descriptor 2 itself, so output that bypasses stdio is silenced too, and restores it
// from a duplicate.
QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // At least 3, so the duplicate never takes a closed standard descriptor's number.
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_saved >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (m_saved < 0) return;
    // Flushed before the restore, so text still buffered goes to /dev/null.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}
