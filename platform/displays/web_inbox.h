// What the browsers sent, on its way from the server's thread to the
// machine's: a queue under a lock, and a pipe that becomes readable when the
// queue fills, so that the machine's wait for input ends at once.
#pragma once
#include <mutex>
#include <vector>

#include "platform/displays/web_messages.h"

class WebInbox {
public:
    WebInbox();
    ~WebInbox();
    WebInbox(const WebInbox&) = delete;
    WebInbox& operator=(const WebInbox&) = delete;

    // A message from a browser; dropped when the machine is this far behind.
    static constexpr size_t MaxQueued = 1024;
    void Push(const BrowserMessage& message);
    // Everything queued, in order; the queue is then empty.
    std::vector<BrowserMessage> Take();
    // Readable while messages wait.
    int WakeFd() const { return m_wakeRead; }

private:
    std::mutex m_mutex;
    std::vector<BrowserMessage> m_queued;
    int m_wakeRead = -1, m_wakeWrite = -1;
};
