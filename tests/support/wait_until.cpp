// Polling a condition until a deadline.
#include "support/wait_until.h"

#include <thread>

// Tests the condition before the deadline, so it runs at least once; the steady clock ignores
// changes of the system time.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
