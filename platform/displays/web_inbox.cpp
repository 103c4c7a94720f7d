// The browsers' messages handed to the machine's thread.
#include "platform/displays/web_inbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/devices/program_error.h"

// Passes browser messages from one thread to another through a locked queue, with a non-blocking
// pipe as the wake-up signal.
WebInbox::WebInbox() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw ProgramError(std::string("--display=web: cannot make a pipe: ") + std::strerror(errno));
    m_wakeRead = ends[0];
    m_wakeWrite = ends[1];
}

WebInbox::~WebInbox() {
    close(m_wakeRead);
    close(m_wakeWrite);
}

void WebInbox::Push(const BrowserMessage& message) {
    std::lock_guard lock(m_mutex);
    if (m_queued.size() >= MaxQueued) return;
    // Take empties pipe and queue under the same lock, so one byte, written for the first message,
    // stands for all that follow.
    if (m_queued.empty()) {
        const ssize_t written = write(m_wakeWrite, "!", 1);  // a full pipe wakes all the same
        (void)written;
    }
    m_queued.push_back(message);
}

std::vector<BrowserMessage> WebInbox::Take() {
    std::lock_guard lock(m_mutex);
    char drained[64];
    // The non-blocking read fails once the pipe is empty, which ends the loop; a blocking one
    // would hang here holding the lock.
    while (read(m_wakeRead, drained, sizeof drained) > 0) {
    }
    std::vector<BrowserMessage> taken;
    taken.swap(m_queued);
    return taken;
}
